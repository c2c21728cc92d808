#pragma once

class QWidget;

namespace lumivorne {

// Shows window modally and returns once it is closed, hidden by the program or destroyed, or the
// program is ending; a window minimised by the window manager stays modal. Meanwhile every other
// window refuses the player's input but keeps its look, instead of being blocked by Qt's
// application modality: a close request to the main window still reaches it, so the program can
// end at once with this window open.
void RunModal(QWidget* window);

// The window of the innermost RunModal still running, or null.
QWidget* ModalWindow();
// How many RunModal calls are on the stack.
int ModalDepth();
// Whether the player's input reaches widget now: always without a modal window, otherwise only
// inside the innermost one (its own popups included).
bool TakesInput(const QWidget* widget);

}  // namespace lumivorne
