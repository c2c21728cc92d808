// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <array>

namespace lumivorne {

// Three rows of three gem colours (0 for an empty cell), top row first.
using ExampleGems = std::array<std::array<int, 3>, 3>;

// 96 x 96 on black, each gem a plain tile of the field, painted at the screen's pixel ratio.
QPixmap ExamplePicture(const ExampleGems& gems, qreal dpr);

}  // namespace lumivorne
