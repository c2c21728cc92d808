// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/game_windows.h"
#include "core/sound_controls.h"

namespace lumivorne::testing {

// Records the effects asked for; the switches act as the real ones do, without a sound.
class RecordingAudio : public SoundControls {
public:
    void PlayEffect(Effect effect) override {
        if (soundOn) effects.push_back(effect);
    }
    void ExpectEffect(std::uint32_t earliestMs, std::uint32_t latestMs) override {
        expectations.push_back({earliestMs, latestMs, effects.size()});
    }
    void StartGameMusic() override { ++gameMusicStarts; }
    void ToggleMusic() override { musicOn = !musicOn; }
    void ToggleSound() override { soundOn = !soundOn; }
    bool MusicOn() const override { return musicOn; }
    bool SoundOn() const override { return soundOn; }

    std::vector<Effect> effects;
    // When an effect may come, and how many had come by then.
    struct Expectation {
        std::uint32_t earliestMs, latestMs;
        std::size_t effectsBefore;
        bool operator==(const Expectation&) const = default;
    };
    std::vector<Expectation> expectations;
    int gameMusicStarts = 0;
    bool musicOn = true;
    bool soundOn = true;
};

class RecordingGameWindows : public GameWindows {
public:
    void ShowHighscores(bool modal) override {
        if (!modal) {
            ++modelessHighscores;
            return;
        }
        ++modalHighscores;
        if (whileModalOpen) whileModalOpen();
    }
    void ShowNewHighscoreDialog(const HighscoreClaim& claim) override { dialogs.push_back(claim); }

    int modalHighscores = 0;
    int modelessHighscores = 0;
    std::vector<HighscoreClaim> dialogs;
    // What happens while a modal window is open; by default it closes at once.
    std::function<void()> whileModalOpen;
};

}  // namespace lumivorne::testing
