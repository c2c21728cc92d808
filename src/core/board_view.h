// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/types.h"

namespace lumivorne {

enum class Notice { None, Paused, GameOver };
enum class ScoreColour { Normal, Bright };

// What the game asks of the screen.
class BoardView {
public:
    virtual ~BoardView() = default;

    // The whole field: the falling piece first, then every resting gem over it.
    virtual void DrawGrid(const Grid& grid, const Piece& current) = 0;
    // The next piece, drawn as each piece spawns and just before the field shows it falling.
    virtual void DrawPreview(const Piece& next) = 0;
    // The falling piece came to rest where it was last drawn; its gems are the grid's from now on.
    // Told before the counters of the clears it may bring.
    virtual void ShowLanding(const Piece& landed) = 0;
    // The white highlight on one cell, visible at once.
    virtual void DrawClearedCell(int x, int y, std::int16_t colour) = 0;
    virtual void ShowScoreColour(ScoreColour colour) = 0;
    virtual void ShowCounters(std::int16_t level, std::int32_t combos, std::int32_t score) = 0;
    virtual void ShowNotice(Notice notice) = 0;
    // The rank (1 to 10) the finished game's score takes in the highscore table, or 0 for none;
    // told just before the game over notice.
    virtual void ShowHighscoreRank(std::int16_t rank) = 0;
    // A game is in progress, paused or not, from its start to its game over.
    virtual void ShowGameRunning(bool running) = 0;
};

}  // namespace lumivorne
