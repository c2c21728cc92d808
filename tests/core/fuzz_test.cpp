// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "core/key_codes.h"
#include "support/game_invariants.h"
#include "support/game_position.h"
#include "support/game_rig.h"

namespace lumivorne {
namespace {

using testing::Broken;
using testing::ExpectedLevel;
using testing::GameRig;

// LUMIVORNE_FUZZ_EVENTS raises the count for a long run by hand (say 1000000).
long EventBudget() {
    const char* set = std::getenv("LUMIVORNE_FUZZ_EVENTS");
    return set != nullptr ? std::strtol(set, nullptr, 10) : 100000;
}

class Fuzzer {
public:
    explicit Fuzzer(unsigned seed) : rig_(seed), random_(seed) {
        rig_.host.afterEvent = [this] {
            ++events_;
            const std::string broken = Broken(rig_.game);
            if (!broken.empty() && firstBreak_.empty()) {
                firstBreak_ = broken + " after event " + std::to_string(events_);
            }
            if (!firstBreak_.empty() || events_ >= budget_) rig_.game.Quit();
            // Keep the recordings small over a long run.
            if (events_ % 4096 == 0) {
                rig_.view.pieceMoves.clear();
                rig_.view.clearedCells.clear();
                rig_.view.spawnTimes.clear();
                rig_.audio.effects.clear();
            }
        };
        // While the Highscores window is open only the window itself, time and New Game act.
        rig_.windows.whileModalOpen = [this] {
            bool open = true;
            rig_.host.After(Pick(0, 1500), [&open] { open = false; });
            if (Pick(0, 9) == 0) rig_.host.After(Pick(0, 800), [this] { rig_.game.NewGame(); });
            rig_.host.RunModal([&open] { return open; });
        };
    }

    std::string Run(long budget) {
        budget_ = budget;
        ScheduleNext();
        while (!rig_.game.QuitRequested()) rig_.host.PumpEvents(std::nullopt);
        return firstBreak_;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // One random thing a player or the program does, then the next one a little later.
    void ScheduleNext() {
        if (rig_.game.QuitRequested()) return;
        const auto delay = static_cast<std::uint64_t>(Pick(0, 3) == 0 ? Pick(0, 1200) : Pick(0, 60));
        // The next event is scheduled first: New Game runs a whole game inside Act.
        rig_.host.After(delay, [this] {
            ScheduleNext();
            Act();
        });
    }

    void Act() {
        Game& game = rig_.game;
        static constexpr int kKeys[] = {keys::Left, keys::Right, keys::Down, keys::End,   keys::Space,
                                        keys::Left, keys::Right, keys::End,  keys::Space, keys::Down};
        const int roll = Pick(0, 199);
        if (game.State().Paused != False && roll < 100) {
            game.KeyDown(keys::P);  // players mostly resume soon
        } else if (roll < 140) {
            game.KeyDown(kKeys[Pick(0, 9)]);
        } else if (roll < 150) {
            game.KeyDown(Pick(0, 1) == 0 ? keys::P : keys::H);
        } else if (roll < 160) {
            game.KeyDown(Pick(0, 255));
        } else if (roll < 170) {
            game.PauseCommand();
        } else if (roll < 175) {
            game.PauseForWindow();
        } else if (roll < 180 || game.State().GameOver != False) {
            // Fewer colours now and then, for cascades and high levels.
            rig_.host.drawSpan = Pick(0, 2) == 0 ? 0.5F : 1.0F;
            // Some games start near the top levels, which random play alone never reaches.
            if (Pick(0, 2) == 0) rig_.host.After(0, [this, combos = Pick(150, 240)] { StartAt(combos); });
            game.NewGame();
        } else if (roll < 185) {
            rig_.tables.Speeds.SetPeriod(Pick(0, 18), static_cast<std::int16_t>(Pick(0, 900)));
        } else if (roll < 190 && !rig_.windows.dialogs.empty()) {
            rig_.tables.HighscoreTable.StoreHighscore("fuzz", rig_.windows.dialogs.back());
        } else if (roll < 192) {
            rig_.tables.HighscoreTable.ClearHighscores();
        }
    }

    void StartAt(std::int32_t combos) {
        if (rig_.game.State().GameOver != False || rig_.game.State().ComboCount != 0) return;
        testing::ChangePosition(rig_.game, [combos](GameState& state) {
            state.ComboCount = combos;
            state.Score = 30 * combos;
            state.CurrentLevel = static_cast<std::int16_t>(ExpectedLevel(combos));
        });
    }

    GameRig rig_;
    std::mt19937 random_;
    long events_ = 0;
    long budget_ = 0;
    std::string firstBreak_;
};

TEST(Fuzz, RandomPlayKeepsEveryRuleOfTheField) {
    for (unsigned seed : {11U, 12U}) {
        EXPECT_EQ(Fuzzer(seed).Run(EventBudget()), "") << "seed " << seed;
    }
}

}  // namespace
}  // namespace lumivorne
