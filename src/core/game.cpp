// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

namespace lumivorne {

Game::Game(Host& host, BoardView& view, SoundEffects& audio, GameWindows& windows, RunTables& tables)
    : host_(host), view_(view), audio_(audio), windows_(windows), tables_(tables) {}

// Setting GameOver here makes KeyDown ignore every key until a game starts, so the random field is
// only a picture.
void Game::StartUp() {
    FillGridRandom();
    DrawGrid();
    tables_.Speeds.ResetToDefaults();
    state_.GameOver = True;
}

void Game::DrawGrid() { view_.DrawGrid(state_.Grid, state_.CurrentPiece); }

void Game::ShowCounters() { view_.ShowCounters(state_.CurrentLevel, state_.ComboCount, state_.Score); }

// The colour is remembered so that BlinkScore can flip from whatever was shown last.
void Game::SetScoreColour(ScoreColour colour) {
    scoreColour_ = colour;
    view_.ShowScoreColour(colour);
}

// Flashes the score while it beats the best score of the table.
void Game::BlinkScore() {
    // Entry(1) is rank 1, the best score. An empty table (best 0) never blinks, and neither does a
    // tie; each call flips the colour, so with best 400 a score of 500 alternates on every call.
    const auto best = tables_.HighscoreTable.Entry(1).Score;
    if (best <= 0 || state_.Score <= best) return;
    SetScoreColour(scoreColour_ == ScoreColour::Normal ? ScoreColour::Bright : ScoreColour::Normal);
}

}  // namespace lumivorne
