// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>

#include "core/game.h"
#include "core/key_codes.h"

namespace lumivorne {
namespace {

constexpr std::uint32_t kPlayerAtTheKeysMs = 2000;

}  // namespace

void Game::KeyDown(int keyCode) {
    // Between an abandoned game and the first piece of the next one no key acts.
    if (newGamePending_ || quitting_) return;
    if (state_.Clearing || state_.GameOver) return;
    const bool paused = state_.Paused != False;
    const bool movesPiece = keyCode == keys::Left || keyCode == keys::Right || keyCode == keys::Down ||
                            keyCode == keys::End || keyCode == keys::Space;
    // A player at the keys may land the piece at any moment.
    if (movesPiece && !paused) audio_.ExpectEffect(0, kPlayerAtTheKeysMs);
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
