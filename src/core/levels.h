// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace lumivorne {

// The level (0 to 18) that a game's combo count earns.
std::int16_t LevelForCombos(std::int32_t comboCount);

}  // namespace lumivorne
