// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How code lives with nested event loops. The game, its waits and every modal window pump events
// from inside a handler, so any call that shows a window or waits may run arbitrary other
// handlers before it returns, the close of the main window among them:
// - Never call exec() on a dialog, a message box or a menu: a window that must be answered goes
//   through RunModal, which keeps close requests reaching the main window.
// - "Returned" is not "answered": RunModal also returns when the program is ending or the window
//   was destroyed; read the answer the window recorded, and default to "no" when there is none.
// - After anything that may pump events, an object may be gone: hold it (and `this`, where the
//   caller may delete it) in a QPointer and check it before going on.
// - A window opened while a modal window runs also goes through RunModal, so the stack of modal
//   windows stays one stack and input reaches only its top.

class QWidget;

namespace lumivorne {

// Shows window modally and returns once it is closed, hidden by the program or destroyed, or the
// program is ending; a window minimised by the window manager stays modal. Meanwhile every other
// window refuses the player's input but keeps its look, instead of being blocked by Qt's
// application modality: a close request to the main window still reaches it, so the program can
// end at once with this window open, while close requests to the other windows are refused until
// it closes. Afterwards the window the player was in gets the keys back.
void RunModal(QWidget* window);

// The window of the innermost RunModal still running, or null.
QWidget* ModalWindow();
// How many RunModal calls are on the stack.
int ModalDepth();
// Whether the player's input reaches widget now: always without a modal window, otherwise only
// inside the innermost one (its own popups included).
bool TakesInput(const QWidget* widget);

}  // namespace lumivorne
