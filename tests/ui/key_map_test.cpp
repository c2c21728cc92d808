// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_map.h"

#include <gtest/gtest.h>

#include <Qt>

namespace lumivorne {
namespace {

TEST(FieldKeyCode, GivesTheFieldsCodesForQtKeys) {
    const struct {
        int qtKey;
        int code;
    } cases[] = {
        {Qt::Key_Left, 37}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_End, 35}, {Qt::Key_Space, 32},
        {Qt::Key_P, 80},    {Qt::Key_H, 72},     {Qt::Key_Up, 0},    {Qt::Key_F2, 0},   {Qt::Key_Escape, 0},
    };
    // Keys the field ignores, here Up, F2 and Escape, map to 0; the others map to their field
    // codes.
    for (const auto& c : cases) EXPECT_EQ(FieldKeyCode(c.qtKey), c.code) << c.qtKey;
}

}  // namespace
}  // namespace lumivorne
