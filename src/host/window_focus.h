// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lumivorne {

// Whether the player is in the program: one of its windows has the keyboard.
bool PlayerIsHere();

// Shows window in front with the keyboard, but only while the player is in the program.
// Otherwise the window asks for attention the desktop's way and the keyboard stays where it is:
// the player may be typing a password into another program.
void ShowForward(QWidget& window);

// Tells the window manager that window is modal for the window it belongs to, so that restoring,
// raising or switching to that window gives this one the keys. Before its first show.
void MarkModal(QWidget& window);

}  // namespace lumivorne
