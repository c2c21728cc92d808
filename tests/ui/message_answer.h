// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>

#include "ui/ui_test_support.h"

namespace lumivorne::testing {

// What a message box showed before the test answered it.
struct SeenMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
};

// Answers the next modal message box with button and records what it showed; a box without
// that button, or a window that is no message box, is closed instead, so the test fails rather
// than waits. Deleting the returned watch calls it off.
inline QTimer* AnswerNextMessage(SeenMessage& seen, QMessageBox::StandardButton button = QMessageBox::Ok) {
    return WhenModalOpens([&seen, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            seen.text = QStringLiteral("(not a message box: %1)").arg(modal->objectName());
            modal->close();
            return;
        }
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->textFormat()};
        if (QAbstractButton* answer = box->button(button)) {
            answer->click();
        } else {
            box->close();
        }
    });
}

}  // namespace lumivorne::testing
