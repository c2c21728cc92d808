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

// Ends the loop when the window goes away by any road.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop& loop) : loop_(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

QWidget* ModalWindow() { return modalStack.empty() ? nullptr : modalStack.back().data(); }

int ModalDepth() { return static_cast<int>(modalStack.size()); }

void RunModal(QWidget* window) {
    QPointer<QWidget> guard(window);
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !other->isEnabled()) continue;
        other->setEnabled(false);
        disabled.emplace_back(other);
    }
    // A window parented to a disabled one was disabled with it.
    window->setEnabled(true);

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
    for (const QPointer<QWidget>& other : disabled) {
        if (other) other->setEnabled(true);
    }
}

}  // namespace lumivorne
