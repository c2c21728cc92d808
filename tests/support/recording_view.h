// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/board_view.h"

namespace lumivorne::testing {

// Declares a BoardView that records every request instead of drawing. It keeps the latest grid,
// piece, preview, counters, notice and rank as fields, and keeps landings, cleared cells, spawn
// times and piece moves as lists a test can compare whole. ClearedCell and PieceMove carry the
// time read from the clock.
struct ClearedCell {
    int X;
    int Y;
    std::int16_t Colour;
    std::uint64_t Time;
    // Comparison covers all four fields, the time included.
    friend bool operator==(const ClearedCell&, const ClearedCell&) = default;
};

// A moment the falling piece was drawn somewhere new.
struct PieceMove {
    std::uint64_t Time;
    lumivorne::Piece Where;
};

// Remembers what the game asked the screen to show.
class RecordingView : public BoardView {
public:
    // The clock is called at each stamped draw, so a test can pass in the host's virtual time.
    explicit RecordingView(std::function<std::uint64_t()> clock) : clock_(std::move(clock)) {}

    void DrawGrid(const Grid& grid, const Piece& current) override;
    void DrawPreview(const Piece& next) override;
    void ShowLanding(const Piece& landed) override { landings.push_back(landed); }
    void DrawClearedCell(int x, int y, std::int16_t colour) override;
    void ShowScoreColour(ScoreColour colour) override { scoreColour = colour; }
    void ShowCounters(std::int16_t shownLevel, std::int32_t shownCombos, std::int32_t shownScore) override;
    void ShowNotice(Notice shown) override { notice = shown; }
    void ShowHighscoreRank(std::int16_t rank) override { highscoreRank = rank; }
    void ShowGameRunning(bool running) override { gameRunning = running; }

    // Counts every DrawGrid call, including those that changed nothing.
    int gridDraws = 0;
    Grid drawnGrid{};
    Piece drawnPiece{};
    std::vector<PieceMove> pieceMoves;
    // When each preview was drawn: one per spawn.
    std::vector<std::uint64_t> spawnTimes;
    Piece drawnPreview{};
    std::vector<Piece> landings;
    std::vector<ClearedCell> clearedCells;
    ScoreColour scoreColour = ScoreColour::Normal;
    std::int16_t level = 0;
    std::int32_t combos = 0;
    std::int32_t score = 0;
    // Counts ShowCounters calls even when the values repeat.
    int counterWrites = 0;
    Notice notice = Notice::None;
    // -1 until a game ends.
    std::int16_t highscoreRank = -1;
    bool gameRunning = false;

private:
    std::function<std::uint64_t()> clock_;
};

}  // namespace lumivorne::testing
