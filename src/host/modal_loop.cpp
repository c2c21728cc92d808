// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/modal_loop.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace lumivorne {
namespace {

std::vector<QPointer<QWidget>> modalStack;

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
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

// While a modal window runs, the player's input to every other window is dropped here, so those
// windows look as they did (a disabled window would grey its menus, captions and pictures).
// Shortcut events go to actions, not widgets: only those of the modal window's own widgets pass.
class InputGate : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!IsInput(event->type())) return false;
        const auto* widget = qobject_cast<const QWidget*>(receiver);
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

}  // namespace

QWidget* ModalWindow() { return modalStack.empty() ? nullptr : modalStack.back().data(); }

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
    if (gate == nullptr) {
        gate = new InputGate;
        qApp->installEventFilter(gate);
    }

    QEventLoop loop;
    HideWatcher watcher(window, loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    modalStack.emplace_back(window);
    window->show();
    window->raise();
    window->activateWindow();
    // QCoreApplication::exit ends this loop too; a loop started after it returns at once.
    if (guard && guard->isVisible()) loop.exec();
    modalStack.pop_back();
    if (modalStack.empty()) {
        delete gate;
        gate = nullptr;
    }
}

}  // namespace lumivorne
