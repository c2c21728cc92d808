#pragma once

#include <functional>
#include <vector>

#include "core/audio.h"
#include "core/windows.h"

namespace lumivorne::testing {

class RecordingAudio : public Audio {
public:
    void PlayEffect(Effect effect) override { effects.push_back(effect); }
    std::vector<Effect> effects;
};

class RecordingWindows : public Windows {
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
