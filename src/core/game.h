// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "core/board_view.h"
#include "core/game_state.h"
#include "core/game_windows.h"
#include "core/host.h"
#include "core/run_tables.h"
#include "core/sound_effects.h"

namespace lumivorne {

// The game of the main window: its state, the piece operations, the step loop and the
// resolution of landed pieces. Event handlers call in from inside Host::PumpEvents, so every
// operation that pumps checks afterwards whether its game is still the current one and unwinds
// at once when it is not. The rules for code that pumps events are at the top of host/modal_loop.h.
class Game {
public:
    Game(Host& host, BoardView& view, SoundEffects& audio, GameWindows& windows, RunTables& tables);

    // The still picture before the first game: a field full of random gems, no game running.
    void StartUp();

    // Starts a new game; a game already running is abandoned and the new one starts once its
    // frames have unwound, so games never nest. Returns when the game has ended or been
    // abandoned.
    void NewGame();
    // Abandons whatever runs and starts nothing more, so the program can end at once.
    void Quit();

    // The field's key table.
    void KeyDown(int keyCode);
    // The Pause command; the P key goes through the key table.
    void PauseCommand();
    // Called before a command opens a modal window.
    void PauseForWindow();
    // The field went out of sight: a running game pauses as with P; only P resumes it.
    void PauseOutOfSight();

    const GameState& State() const { return state_; }
    // Puts the game in a prepared position: the field, both pieces, the counters and the flags as
    // given. Play goes on from there; the view shows it at its next drawing.
    void SetUpPosition(const GameState& position) { state_ = position; }
    // How many game loops are on the stack right now: never more than one.
    int GameFrameDepth() const { return frameDepth_; }
    bool QuitRequested() const { return quitting_; }

    // The piece operations, reached through the key table and the step loop.
    std::int16_t RandomColour();
    void FillGridRandom();
    void SpawnPiece();
    void ToggleColumn();
    void MoveLeft();
    void MoveRight();
    void StepDown();
    void DropPiece();
    void TogglePause();

private:
    using Generation = std::uint64_t;

    bool IsCurrent(Generation game) const { return game == generation_ && !quitting_; }
    void ResetForNewGame();
    void RunGame();
    // Pumps until more than ms have passed; false when the game was abandoned meanwhile.
    // endEarly, when given, ends the wait as soon as it turns true.
    bool Wait(std::uint32_t ms, const bool* endEarly);
    void GameOverSequence();
    void LandPiece();
    void ShowCounters();
    void MoveSideways(int dx);
    bool MustLand() const;
    void MovePieceDown();
    void BlinkScore();
    void SetScoreColour(ScoreColour colour);
    void ShowPaused();
    void DrawGrid();

    Host& host_;
    BoardView& view_;
    SoundEffects& audio_;
    GameWindows& windows_;
    RunTables& tables_;

    GameState state_{};
    ScoreColour scoreColour_ = ScoreColour::Normal;

    Generation generation_ = 0;
    int frameDepth_ = 0;
    bool newGamePending_ = false;
    bool quitting_ = false;
    // Ends the pass in progress early: a landing or a pause during its wait.
    bool passEnded_ = false;
    // A piece landed while the game was paused; its successor spawns when the game resumes.
    bool spawnOwed_ = false;
};

}  // namespace lumivorne
