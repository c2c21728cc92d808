// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/notice_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

namespace lumivorne {
namespace {

bool IsWhite(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }

// On a screen with more pixels the outline keeps its look: one logical pixel wide, with dashes
// of the same logical length, not a hairline with tiny dashes.
TEST(NoticeFrame, TheOutlineScalesWithTheScreen) {
    NoticeFrame frame;
    frame.resize(149, 33);
    const QImage image = frame.grab().toImage();
    const int dpr = static_cast<int>(image.devicePixelRatio());
    ASSERT_EQ(image.width(), 149 * dpr);

    const int x = 2 * dpr;  // inside the first dash of the top edge
    for (int y = 0; y < dpr; ++y) EXPECT_TRUE(IsWhite(image.pixelColor(x, y))) << "row " << y;
    EXPECT_EQ(image.pixelColor(x, dpr), QColor(Qt::black)) << "the line is no thicker than one logical pixel";

    int dash = 0;
    while (IsWhite(image.pixelColor(dash, 0))) ++dash;
    EXPECT_NEAR(dash, 4 * dpr, dpr) << "the first dash, in device pixels";
    EXPECT_EQ(image.pixelColor(74 * dpr, 16 * dpr), QColor(Qt::black)) << "the inside stays black";
}

}  // namespace
}  // namespace lumivorne
