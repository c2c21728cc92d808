// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lumivorne {

// Moves window, its frame included, to the middle of the screen that onScreenOf is on (the
// primary screen when it is on none yet).
void CentreOnScreen(QWidget& window, const QWidget& onScreenOf);

}  // namespace lumivorne
