// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"

namespace lumivorne::testing {

// The level a combo count earns, told independently of the game's own table.
int ExpectedLevel(std::int32_t combos);

// Checks everything about a game that must hold between any two events; returns what broke,
// or "".
std::string Broken(const Game& game);

}  // namespace lumivorne::testing
