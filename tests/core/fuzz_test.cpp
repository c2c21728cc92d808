#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "core/key_codes.h"
#include "core/runs.h"
#include "support/game_rig.h"

namespace lumivorne {
namespace {

using testing::GameRig;

// LUMIVORNE_FUZZ_EVENTS raises the count for a long run by hand (say 1000000).
long EventBudget() {
    const char* set = std::getenv("LUMIVORNE_FUZZ_EVENTS");
    return set != nullptr ? std::strtol(set, nullptr, 10) : 100000;
}

// The level rule told independently of the game's table: one level per threshold reached.
int ExpectedLevel(std::int32_t combos) {
    static constexpr int kFirstComboOfLevel[] = {11,  31,  51,  71,  86,  101, 116, 126, 136,
                                                 146, 151, 156, 161, 165, 169, 174, 177, 181};
    int level = 0;
    for (const int first : kFirstComboOfLevel) level += combos >= first ? 1 : 0;
    return level;
}

bool IsFlag(Flag f) { return f == True || f == False; }

// Checks everything that must hold between any two events; returns what broke, or "".
std::string Broken(const Game& game) {
    const GameState& s = game.State();
    for (int x = 0; x < kColumns; ++x) {
        bool gemAbove = false;
        for (int y = 0; y < kRows; ++y) {
            const auto cell = s.Grid[x][y];
            if (cell < 0 || cell > kColours) return "a cell holds " + std::to_string(cell);
            if (s.GameOver == False && gemAbove && cell == 0) return "a gap below a gem in column " + std::to_string(x);
            gemAbove = gemAbove || cell > 0;
        }
    }
    if (s.GameOver == False && s.Clearing == False) {
        Marks marks{};
        if (MarkRuns(s.Grid, marks) > 0) return "a run of three was left after a resolution";
    }
    if (s.Score != 30 * s.ComboCount) return "the score is not 30 per combo";
    if (s.CurrentLevel != ExpectedLevel(s.ComboCount)) return "the level does not follow the combo count";
    for (Flag f : {s.GameOver, s.Paused, s.FirstPiece, s.NewHighscore, s.Clearing}) {
        if (!IsFlag(f)) return "a flag holds " + std::to_string(f);
    }
    if (game.GameFrameDepth() > 1) return "games nest";
    return "";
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
        GameState& state = rig_.game.State();
        if (state.GameOver != False || state.ComboCount != 0) return;
        state.ComboCount = combos;
        state.Score = 30 * combos;
        state.CurrentLevel = static_cast<std::int16_t>(ExpectedLevel(combos));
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
