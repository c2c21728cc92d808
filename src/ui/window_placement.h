// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace lumivorne {

// Moves window, its frame included, to the middle of the available area of the screen that
// onScreenOf is on (the primary screen when it is on none yet). A window larger than that area
// keeps its title bar on the screen, at the area's top left, where the player can drag it.
void CentreOnScreen(QWidget& window, const QWidget& onScreenOf);

// Moves window, its frame included, to the first place inside that available area that covers
// none of the frames in taken: beside, below or above each of them in turn. Where no such place
// is free, it goes beside the first one, level with its bottom, as far as the screen allows.
void PlaceClearOf(QWidget& window, const QWidget& onScreenOf, const std::vector<QRect>& taken);

}  // namespace lumivorne
