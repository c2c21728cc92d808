// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "core/game.h"

namespace lumivorne {
namespace {

// Every new piece starts in this column, the third of six, counting from 0.
constexpr int kSpawnColumn = 2;

}  // namespace

std::int16_t Game::RandomColour() {
    // The unit value scaled by kColours and truncated, plus one: for example 0.5 gives 3 + 1 =
    // colour 4.
    return static_cast<std::int16_t>(static_cast<int>(host_.RandomUnit() * kColours) + 1);
}

void Game::FillGridRandom() {
    for (auto& column : state_.Grid) {
        for (auto& cell : column) cell = RandomColour();
    }
}

void Game::SpawnPiece() {
    if (state_.GameOver) return;
    // Puts the three gems in the spawn column at rows 0 to 2, with index 0 at the top.
    auto fillNext = [this] {
        for (std::int16_t i = 0; i < 3; ++i) state_.NextPiece[i] = Block{kSpawnColumn, i, RandomColour()};
    };
    // Before the first piece the next piece is still colourless, so it is filled once before being
    // taken as the current one.
    if (state_.FirstPiece) {
        state_.FirstPiece = False;
        fillNext();
    }
    state_.CurrentPiece = state_.NextPiece;
    fillNext();
    view_.DrawPreview(state_.NextPiece);
    DrawGrid();
    const auto& spawnColumn = state_.Grid[kSpawnColumn];
    // The new piece already sits over these three cells, so any gem there means the game is over.
    if (spawnColumn[0] > 0 || spawnColumn[1] > 0 || spawnColumn[2] > 0) state_.GameOver = True;
}

// Rotates the colours up while the positions stay put, so no collision check is needed: colours
// (1,2,3) become (2,3,1).
void Game::ToggleColumn() {
    auto& piece = state_.CurrentPiece;
    const auto top = piece[0].Colour;
    piece[0].Colour = piece[1].Colour;
    piece[1].Colour = piece[2].Colour;
    piece[2].Colour = top;
    DrawGrid();
}

void Game::MoveSideways(int dx) {
    if (state_.GameOver) return;
    // All three gems are checked before any moves. One leaving the field or meeting a gem cancels
    // the whole move.
    for (const Block& gem : state_.CurrentPiece) {
        const int x = gem.X + dx;
        if (x < 0 || x >= kColumns) return;
        if (state_.Grid[x][gem.Y] > 0) return;
    }
    for (Block& gem : state_.CurrentPiece) gem.X = static_cast<std::int16_t>(gem.X + dx);
    DrawGrid();
}

void Game::MoveLeft() { MoveSideways(-1); }

void Game::MoveRight() { MoveSideways(+1); }

bool Game::MustLand() const {
    return std::ranges::any_of(state_.CurrentPiece, [this](const Block& gem) {
        // The bottom-row test comes first so that Y + 1 is only read inside the column.
        return gem.Y >= kRows - 1 || state_.Grid[gem.X][gem.Y + 1] > 0;
    });
}

// Does no checks of its own: callers test MustLand first.
void Game::MovePieceDown() {
    for (Block& gem : state_.CurrentPiece) ++gem.Y;
    DrawGrid();
}

void Game::StepDown() {
    if (state_.GameOver) {
        SetScoreColour(ScoreColour::Normal);
        return;
    }
    BlinkScore();
    if (MustLand()) {
        LandPiece();
        return;
    }
    MovePieceDown();
}

// Falls until MustLand holds and then lands in the same call, with no wait between rows.
void Game::DropPiece() {
    if (state_.GameOver) return;
    while (!MustLand()) MovePieceDown();
    LandPiece();
}

}  // namespace lumivorne
