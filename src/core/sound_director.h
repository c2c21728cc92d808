// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/effect_player.h"
#include "core/playlist.h"
#include "core/sound_controls.h"

namespace lumivorne {

// The game's sound on any pair of players: effects by the Sound On switch, music by the playlist.
class SoundDirector : public SoundControls {
public:
    // audioFolder holds "sounds/" and "music/". The title track starts here.
    SoundDirector(EffectPlayer& effects, MusicPlayer& music, std::string audioFolder);

    void PlayEffect(Effect effect) override;
    void ExpectEffect(std::uint32_t earliestMs, std::uint32_t latestMs) override {
        if (soundOn_) effects_.ExpectEffect(earliestMs, latestMs);
    }
    void StartGameMusic() override { playlist_.StartGameMusic(); }
    void ToggleMusic() override { playlist_.ToggleMusic(); }
    void ToggleSound() override { soundOn_ = !soundOn_; }
    bool MusicOn() const override { return playlist_.MusicOn(); }
    bool SoundOn() const override { return soundOn_; }

private:
    EffectPlayer& effects_;
    std::string audioFolder_;
    Playlist playlist_;
    bool soundOn_ = true;
};

}  // namespace lumivorne
