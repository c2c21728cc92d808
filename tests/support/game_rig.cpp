// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_rig.h"

#include <memory>
#include <vector>

#include "support/game_position.h"

namespace lumivorne::testing {

// Wires a Game to the scripted host and the recording fakes, and schedules test input. The
// constructor makes an idle host quit the game, so a run ends once nothing is left to do, and then
// starts the game up. At, KeepModalOpenFor and SetUpAtStart only schedule work; it runs when the
// host is pumped.
GameRig::GameRig(unsigned seed, std::uint32_t firstTick) : host(firstTick, seed) {
    host.onIdle = [this] { game.Quit(); };
    game.StartUp();
}

void GameRig::At(std::uint64_t time, int keyCode) {
    host.At(time, [this, keyCode] { game.KeyDown(keyCode); });
}

void GameRig::KeepModalOpenFor(std::uint64_t ms) {
    windows.whileModalOpen = [this, ms] {
        auto open = std::make_shared<bool>(true);
        host.After(ms, [open] { *open = false; });
        host.RunModal([open] { return *open; });
    };
}

void GameRig::SetUpAtStart(std::initializer_list<std::int16_t> pieceColours, std::initializer_list<Gem> gems) {
    // The lists are copied because the scheduled lambda runs after the initializer lists' arrays
    // are gone.
    std::vector<std::int16_t> colours(pieceColours);
    std::vector<Gem> resting(gems);
    host.At(host.Now(), [this, colours, resting] {
        ChangePosition(game, [&colours, &resting](GameState& state) {
            for (std::size_t i = 0; i < colours.size() && i < 3; ++i) state.CurrentPiece[i].Colour = colours[i];
            for (const Gem& gem : resting) state.Grid[gem.X][gem.Y] = gem.Colour;
        });
        gameStart = host.Now();
    });
}

}  // namespace lumivorne::testing
