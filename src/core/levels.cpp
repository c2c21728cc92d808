// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/levels.h"

#include <array>

namespace lumivorne {
namespace {

// The highest combo count of each level 0 to 17; anything above the last belongs to level 18.
constexpr std::array<std::int32_t, 18> kLastComboOfLevel{10,  30,  50,  70,  85,  100, 115, 125, 135,
                                                         145, 150, 155, 160, 164, 168, 173, 176, 180};

}  // namespace

std::int16_t LevelForCombos(std::int32_t comboCount) {
    std::int16_t level = 0;
    for (const auto last : kLastComboOfLevel) {
        if (comboCount <= last) return level;
        ++level;
    }
    return level;
}

}  // namespace lumivorne
