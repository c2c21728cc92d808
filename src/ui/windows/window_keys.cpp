// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_keys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace lumivorne {
namespace {

// Sees the keys that the focused control left to its window.
class WindowKeys : public QObject {
public:
    // Parented to the window, the filter is deleted with it, so the object KeepWindowKeys creates
    // needs no other owner.
    explicit WindowKeys(QDialog* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Swallowing Escape keeps QDialog's own key handling from rejecting, and so closing, the
        // window.
        if (key->key() == Qt::Key_Escape) return true;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            auto* button = qobject_cast<QPushButton*>(window_->focusWidget());
            // Returning false leaves Enter to QDialog, which passes it to a default button if
            // there is one.
            if (button == nullptr || !button->isEnabled()) return false;
            button->click();
            return true;
        }
        return false;
    }

private:
    QDialog* window_;
};

}  // namespace

void KeepWindowKeys(QDialog* window) { new WindowKeys(window); }

}  // namespace lumivorne
