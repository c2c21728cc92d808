// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"

namespace lumivorne::testing {

// Sets up a position in game: change edits a copy of its state, which the game then takes on.
template <class Change>
void ChangePosition(Game& game, Change change) {
    GameState position = game.State();
    change(position);
    game.SetUpPosition(position);
}

}  // namespace lumivorne::testing
