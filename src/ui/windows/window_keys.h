// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;

namespace lumivorne {

// The keys of a secondary window that has no cancel button: Escape closes nothing, and Enter
// presses the button that has the focus, as on the desktops these windows come from. Enter
// elsewhere (in a text box, say) goes on to the window's default button, if it has one.
void KeepWindowKeys(QDialog* window);

}  // namespace lumivorne
