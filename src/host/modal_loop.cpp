// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/modal_loop.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "host/window_focus.h"

namespace lumivorne {
namespace {

// A modal window and the window whose question or command it is.
struct ModalFrame {
    QPointer<QWidget> window;
    QPointer<QWidget> opener;
};

std::vector<ModalFrame> modalStack;

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return true;
        default: return false;
    }
}

// A close request from the window manager (close box, Alt+F4, a kill key) to a secondary window
// that waits for a modal window: the modal window is still being answered and may be the
// window's own question. A window without a parent is the program's main window, whose close
// ends the program in every state.
bool IsRefusedClose(const QWidget* widget, const QEvent* event) {
    return event->type() == QEvent::Close && event->spontaneous() && widget != nullptr && widget->isWindow() &&
           widget->parentWidget() != nullptr && !TakesInput(widget);
}

// Only while the player is in the program: a window the program closed by itself takes no keys
// from another program.
void ReturnKeys(const QPointer<QWidget>& opener) {
    if (opener != nullptr && opener->isVisible() && !QCoreApplication::closingDown() && PlayerIsHere()) {
        opener->activateWindow();
    }
}

// While a modal window runs, the player's input to every other window is dropped here, so those
// windows look as they did (a disabled window would grey its menus, captions and pictures).
// Shortcut events go to actions, not widgets: only those of the modal window's own widgets pass.
class InputGate : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const auto* widget = qobject_cast<const QWidget*>(receiver);
        // While the closing window still has the keyboard: once it has gone, a window manager
        // passes the keyboard on by itself and may refuse a later request (xfwm4 does).
        if (event->type() == QEvent::Close && widget != nullptr && widget == ModalWindow()) {
            ReturnKeys(modalStack.back().opener);
        }
        if (IsRefusedClose(widget, event)) {
            // An event filtered out stays accepted, and an accepted close closes the window.
            event->ignore();
            BringModalForward();
            return true;
        }
        if (!IsInput(event->type())) return false;
        if (widget == nullptr ? event->type() != QEvent::Shortcut : TakesInput(widget)) return false;
        if (event->type() == QEvent::MouseButtonPress) BringModalForward();
        return true;
    }

private:
    // A click on a refused window shows the player which window wants an answer.
    static void BringModalForward() {
        QWidget* modal = ModalWindow();
        if (modal == nullptr) return;
        if (modal->isMinimized()) modal->showNormal();
        modal->raise();
        modal->activateWindow();
    }
};

InputGate* gate = nullptr;

// Ends the loop when the window closes or the program hides it; a hide from the window manager
// (the window minimised) is not an answer.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop& loop) : loop_(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

// The window whose question or command this is: the window that owns it, or the window the
// player was in when that belongs to the owner (a dialog of the main window, where a shortcut of
// the main window opened a window).
QWidget* OpenerOf(const QWidget& window) {
    QWidget* active = QApplication::activeWindow();
    QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    if (owner == nullptr) return active;
    for (const QWidget* w = active; w != nullptr; w = w->parentWidget()) {
        if (w == owner) return active;
    }
    return owner;
}

}  // namespace

QWidget* ModalWindow() { return modalStack.empty() ? nullptr : modalStack.back().window.data(); }

int ModalDepth() { return static_cast<int>(modalStack.size()); }

bool TakesInput(const QWidget* widget) {
    const QWidget* modal = ModalWindow();
    if (modal == nullptr) return true;
    // Up through the parents, across window edges: a list's popup belongs to its window.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == modal) return true;
    }
    return false;
}

void RunModal(QWidget* window) {
    QPointer<QWidget> guard(window);
    // The window that opened this one gets the keys back afterwards; the window manager might
    // give them to any other window of ours.
    const QPointer<QWidget> opener = OpenerOf(*window);
    if (gate == nullptr) {
        gate = new InputGate;
        qApp->installEventFilter(gate);
    }

    QEventLoop loop;
    HideWatcher watcher(window, loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    modalStack.push_back({window, opener});
    MarkModal(*window);
    ShowForward(*window);
    // QCoreApplication::exit ends this loop too; a loop started after it returns at once.
    if (guard && guard->isVisible()) loop.exec();
    modalStack.pop_back();
    if (modalStack.empty()) {
        delete gate;
        gate = nullptr;
    }
    // Once more, deferred, so that it comes after any activation the closed window still has on
    // the way (and for a window hidden without a close).
    if (opener != nullptr) QTimer::singleShot(0, opener.data(), [opener] { ReturnKeys(opener); });
}

}  // namespace lumivorne
