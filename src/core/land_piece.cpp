// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/levels.h"
#include "core/runs.h"

namespace lumivorne {
namespace {

// Each combo MarkRuns reports adds this many points: 3 combos add 90.
constexpr std::int32_t kPointsPerCombo = 30;
// How long the highlighted cells stay before the field is redrawn.
constexpr std::uint32_t kClearingHoldMs = 500;

}  // namespace

// Setting passEnded_ first ends the step loop's current wait at this landing.
void Game::LandPiece() {
    passEnded_ = true;
    audio_.PlayEffect(Effect::Click);
    // The gems are written into the grid before ShowLanding, so the view and MarkRuns both see
    // them resting.
    for (const Block& gem : state_.CurrentPiece) state_.Grid[gem.X][gem.Y] = gem.Colour;
    view_.ShowLanding(state_.CurrentPiece);

    // Repeats while a pass clears anything: clearing moves cells, which can form new runs that add
    // combos, level and score of their own.
    do {
        state_.Clearing = False;
        Marks marks{};
        const int combos = MarkRuns(state_.Grid, marks);
        state_.ComboCount += combos;
        // The level comes from the running total, not from this pass: 31 combos in all give level
        // 2.
        state_.CurrentLevel = LevelForCombos(state_.ComboCount);
        state_.Score += kPointsPerCombo * combos;
        ShowCounters();

        // Going down each column from the top, a clearing only moves cells already visited,
        // so the marks still there stay right.
        for (int x = 0; x < kColumns; ++x) {
            for (int y = 0; y < kRows; ++y) {
                if (marks[x][y] == 0) continue;
                view_.DrawClearedCell(x, y, state_.Grid[x][y]);
                ClearCell(state_.Grid, x, y);
                state_.Clearing = True;
            }
        }
        if (state_.Clearing) {
            audio_.PlayEffect(Effect::Combo);
            // A false Wait means the game was abandoned during the hold, so nothing more is drawn
            // or spawned.
            if (!Wait(kClearingHoldMs, nullptr)) return;
        }
        DrawGrid();
    } while (state_.Clearing);

    // A pause that came during a hold defers the next piece until the game resumes, through
    // spawnOwed_.
    if (state_.Paused) {
        spawnOwed_ = true;
    } else {
        SpawnPiece();
    }
    DrawGrid();
}

}  // namespace lumivorne
