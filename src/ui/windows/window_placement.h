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

// Moves window, its frame included, beside, below or above one of the frames in keepClear or
// rather, covering none of keepClear: inside that available area and clear of rather too if
// there is such a place, else inside it, else with its title bar and most of it on the screen.
// Where keepClear leaves no room at all, it goes beside the first of them, on the side with more
// room, as far as the screen allows.
void PlaceClearOf(QWidget& window, const QWidget& onScreenOf, const std::vector<QRect>& keepClear,
                  const std::vector<QRect>& rather = {});

}  // namespace lumivorne
