// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

#include "core/ticks.h"

namespace lumivorne {
namespace {

// Counts the game loops on the stack while one runs.
class FrameGuard {
public:
    // The depth drops again however RunGame leaves. Copies are deleted so the depth cannot drop
    // twice.
    explicit FrameGuard(int& depth) : depth_(depth) { ++depth_; }
    ~FrameGuard() { --depth_; }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

private:
    int& depth_;
};

}  // namespace

void Game::NewGame() {
    if (quitting_) return;
    if (frameDepth_ > 0) {
        // Called from inside the running game: abandon it and let its frames unwind; the
        // outermost call below starts the new game, so the stack never grows.
        ++generation_;
        newGamePending_ = true;
        return;
    }
    // Each pass starts a fresh game. Another pass follows only when a new game was asked for
    // during this one and the program is not quitting.
    do {
        newGamePending_ = false;
        ++generation_;
        ResetForNewGame();
        // The guard lives in the loop body, so frameDepth_ is back to 0 before the while test.
        FrameGuard frame(frameDepth_);
        RunGame();
    } while (newGamePending_ && !quitting_);
}

void Game::Quit() {
    // Bumping the generation makes every running Wait and RunGame see its game as stale and
    // return.
    quitting_ = true;
    ++generation_;
}

void Game::ResetForNewGame() {
    for (auto& column : state_.Grid) column.fill(0);
    state_.NewHighscore = False;
    view_.ShowNotice(Notice::None);
    view_.ShowGameRunning(true);
    // Makes SpawnPiece fill the preview before taking the first piece.
    state_.FirstPiece = True;
    state_.Score = 0;
    state_.CurrentLevel = 0;
    state_.ComboCount = 0;
    ShowCounters();
    SetScoreColour(ScoreColour::Normal);
    state_.GameOver = False;
    state_.Paused = False;
    state_.Clearing = False;
    // These two flags are cleared so that nothing from an abandoned game carries over.
    passEnded_ = false;
    spawnOwed_ = false;
}

// Returns false once the game is superseded, and true when endEarly is set or the time is up. For
// example, start 1000 and ms 800 give wakeAt 1801.
bool Game::Wait(std::uint32_t ms, const bool* endEarly) {
    const Generation game = generation_;
    const std::uint32_t start = host_.TickCount();
    // The wait ends at the first reading more than ms past the start.
    const std::uint32_t wakeAt = start + ms + 1;
    for (;;) {
        host_.PumpEvents(wakeAt);
        if (!IsCurrent(game)) return false;
        if (endEarly != nullptr && *endEarly) return true;
        if (TicksUntil(wakeAt, host_.TickCount()) <= 0) return true;
    }
}

void Game::RunGame() {
    const Generation game = generation_;
    SpawnPiece();
    for (;;) {
        // Events are handled before each step. An event may start a new game, quit, or pause.
        host_.PumpEvents(host_.TickCount());
        if (!IsCurrent(game)) return;
        while (state_.Paused) {
            // While paused, waits for events without a deadline.
            host_.PumpEvents(std::nullopt);
            if (!IsCurrent(game)) return;
        }
        if (spawnOwed_) {
            spawnOwed_ = false;
            SpawnPiece();
        }

        passEnded_ = false;
        const auto period = tables_.Speeds.Period(state_.CurrentLevel);
        // A period of zero or less gives no wait.
        const std::uint32_t stepMs = period > 0 ? static_cast<std::uint32_t>(period) : 0U;
        // This step ends in a landing or in the game's end, each with its effect.
        if (state_.GameOver || MustLand()) audio_.ExpectEffect(stepMs, stepMs);
        if (!Wait(stepMs, &passEnded_)) return;
        // A pause or other end of the pass starts the loop again without stepping, so the piece
        // does not move.
        if (passEnded_) continue;

        DrawGrid();
        // Read before StepDown: the pass after SpawnPiece sets GameOver runs the ending sequence.
        const bool ending = state_.GameOver != False;
        StepDown();
        if (!IsCurrent(game)) return;
        if (ending) {
            GameOverSequence();
            return;
        }
    }
}

void Game::GameOverSequence() {
    audio_.PlayEffect(Effect::GameOver);
    auto& table = tables_.HighscoreTable;
    table.QualifyHighscore(state_.NewHighscore, state_.Score);
    // Rank 0 stands for no new high score.
    view_.ShowHighscoreRank(state_.NewHighscore ? table.HighscoreAchieved().Rank : std::int16_t{0});
    view_.ShowNotice(Notice::GameOver);
    view_.ShowGameRunning(false);
    if (state_.NewHighscore) {
        windows_.ShowNewHighscoreDialog(table.HighscoreAchieved());
    } else {
        windows_.ShowHighscores(false);
    }
}

void Game::TogglePause() {
    if (state_.Paused) {
        state_.Paused = False;
        view_.ShowNotice(Notice::None);
        return;
    }
    state_.Paused = True;
    view_.ShowNotice(Notice::Paused);
    // Ends the running Wait early, so the loop reaches its paused wait at once.
    passEnded_ = true;
}

void Game::PauseCommand() {
    if (newGamePending_ || quitting_ || state_.GameOver) return;
    TogglePause();
}

// Only ever pauses: a game already paused stays paused.
void Game::PauseOutOfSight() {
    if (newGamePending_ || quitting_ || state_.GameOver || state_.Paused) return;
    TogglePause();
}

void Game::PauseForWindow() {
    if (newGamePending_ || quitting_ || state_.GameOver) return;
    // Sets Paused directly rather than toggling, so it never resumes a paused game.
    state_.Paused = True;
    view_.ShowNotice(Notice::Paused);
}

}  // namespace lumivorne
