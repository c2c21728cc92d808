// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <string>

#include "sound/game_sound.h"
#include "sound/sdl_output.h"

namespace lumivorne {

// The game's sound on the computer's speakers.
class SdlGameAudio : public GameAudio {
public:
    explicit SdlGameAudio(const std::string& audioFolder, SdlOutput::Settings settings = {});

    void PlayEffect(Effect effect) override { sound_.PlayEffect(effect); }
    void StartGameMusic() override { sound_.StartGameMusic(); }
    void ToggleMusic() override { sound_.ToggleMusic(); }
    void ToggleSound() override { sound_.ToggleSound(); }
    bool MusicOn() const override { return sound_.MusicOn(); }
    bool SoundOn() const override { return sound_.SoundOn(); }

    SdlOutput& Output() { return output_; }

private:
    // Receives the calls the audio thread queues for the main thread. Destroyed last: the
    // end-of-track calls still queued for it die with it, after the audio thread has stopped.
    QObject mainThreadCalls_;
    SdlOutput output_;
    GameSound sound_;
};

}  // namespace lumivorne
