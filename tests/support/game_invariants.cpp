// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_invariants.h"

#include "core/runs.h"

namespace lumivorne::testing {
namespace {

// Test-side checks on a game's state that must hold between any two events. ExpectedLevel
// recomputes the level from the combo count with its own table. Broken checks the grid, the
// counters and the flags in a fixed order, and returns the first rule that fails as a sentence, or
// an empty string when all of them hold.
bool IsFlag(Flag f) { return f == True || f == False; }

}  // namespace

int ExpectedLevel(std::int32_t combos) {
    static constexpr int kFirstComboOfLevel[] = {11,  31,  51,  71,  86,  101, 116, 126, 136,
                                                 146, 151, 156, 161, 165, 169, 174, 177, 181};
    int level = 0;
    // The level is the number of thresholds reached: 10 combos give 0, 11 give 1, 31 give 2, and
    // 181 or more give 18.
    for (const int first : kFirstComboOfLevel) level += combos >= first ? 1 : 0;
    return level;
}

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

}  // namespace lumivorne::testing
