// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/key_codes.h"

namespace lumivorne {

void Game::KeyDown(int keyCode) {
    // Between an abandoned game and the first piece of the next one no key acts.
    if (newGamePending_ || quitting_) return;
    if (state_.Clearing || state_.GameOver) return;
    const bool paused = state_.Paused != False;
    switch (keyCode) {
        case keys::Left:
            if (!paused) MoveLeft();
            break;
        case keys::Right:
            if (!paused) MoveRight();
            break;
        case keys::Down:
            if (!paused) StepDown();
            break;
        case keys::End:
            if (!paused) DropPiece();
            break;
        case keys::Space:
            if (!paused) ToggleColumn();
            break;
        case keys::P: TogglePause(); break;
        case keys::H:
            PauseForWindow();
            windows_.ShowHighscores(true);
            break;
        default: break;
    }
}

}  // namespace lumivorne
