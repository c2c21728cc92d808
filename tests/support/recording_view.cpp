// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_view.h"

namespace lumivorne::testing {

// Implements the recording view: each draw call stores what was drawn, and the clock given at
// construction stamps spawns, cleared cells and piece moves with the caller's time.
void RecordingView::DrawGrid(const Grid& grid, const Piece& current) {
    ++gridDraws;
    drawnGrid = grid;
    // A redraw with the piece where it already was adds no move.
    if (pieceMoves.empty() || pieceMoves.back().Where != current) pieceMoves.push_back({clock_(), current});
    drawnPiece = current;
}

void RecordingView::DrawPreview(const Piece& next) {
    spawnTimes.push_back(clock_());
    drawnPreview = next;
}

void RecordingView::DrawClearedCell(int x, int y, std::int16_t colour) {
    clearedCells.push_back({x, y, colour, clock_()});
}

void RecordingView::ShowCounters(std::int16_t shownLevel, std::int32_t shownCombos, std::int32_t shownScore) {
    ++counterWrites;
    level = shownLevel;
    combos = shownCombos;
    score = shownScore;
}

}  // namespace lumivorne::testing
