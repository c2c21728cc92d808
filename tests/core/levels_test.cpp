// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/levels.h"

#include <gtest/gtest.h>

namespace lumivorne {
namespace {

// Each pair marks a level's first or last combo count, such as 10 still at level 0 and 11 at level
// 1; from 181 combos on the level stays at 18.
TEST(LevelForCombos, FollowsTheLevelTable) {
    const struct {
        std::int32_t combos;
        std::int16_t level;
    } cases[] = {
        {0, 0},    {10, 0},   {11, 1},   {30, 1},   {31, 2},   {52, 3},   {70, 3},      {71, 4},
        {85, 4},   {86, 5},   {100, 5},  {101, 6},  {116, 7},  {126, 8},  {136, 9},     {145, 9},
        {146, 10}, {151, 11}, {156, 12}, {161, 13}, {164, 13}, {165, 14}, {169, 15},    {174, 16},
        {177, 17}, {180, 17}, {181, 18}, {185, 18}, {186, 18}, {400, 18}, {100000, 18},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelForCombos(c.combos), c.level) << c.combos;
}

}  // namespace
}  // namespace lumivorne
