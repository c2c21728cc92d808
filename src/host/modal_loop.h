#pragma once

class QWidget;

namespace lumivorne {

// Shows window modally and returns once it is hidden, closed or destroyed, or the program is
// ending. Every other visible window is disabled meanwhile instead of being blocked by Qt's
// application modality: the player sees the same modality, but a close request to the main
// window still reaches it, so the program can end at once with this window open.
void RunModal(QWidget* window);

// The window of the innermost RunModal still running, or null.
QWidget* ModalWindow();
// How many RunModal calls are on the stack.
int ModalDepth();

}  // namespace lumivorne
