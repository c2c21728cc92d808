#pragma once

#include "sound/game_audio.h"

namespace lumivorne {

// The game without speakers: every effect is silence; the switches only remember their state.
class SilentAudio : public GameAudio {
public:
    void PlayEffect(Effect) override {}
    void StartGameMusic() override {}
    void ToggleMusic() override { musicOn_ = !musicOn_; }
    void ToggleSound() override { soundOn_ = !soundOn_; }
    bool MusicOn() const override { return musicOn_; }
    bool SoundOn() const override { return soundOn_; }

private:
    bool musicOn_ = true;
    bool soundOn_ = true;
};

}  // namespace lumivorne
