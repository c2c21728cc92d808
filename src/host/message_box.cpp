// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/message_box.h"

#include <QMessageBox>
#include <QPointer>

#include "host/modal_loop.h"

namespace lumivorne {

bool MessageBox(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons) {
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A message box makes itself application-modal, and Qt then drops every close request to the
    // main window (its close box) before any handler sees it. RunModal gives the modality instead.
    box->setWindowModality(Qt::NonModal);
    box->setWindowTitle(QStringLiteral("Lumivorne"));
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    switch (icon) {
        case MessageIcon::Information: box->setIcon(QMessageBox::Information); break;
        case MessageIcon::Question: box->setIcon(QMessageBox::Question); break;
        case MessageIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    }
    box->setStandardButtons(buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    bool yes = false;
    QObject::connect(box, &QMessageBox::finished, box, [&yes](int result) { yes = result == QMessageBox::Yes; });
    RunModal(box);
    // Still there when the program is ending: it goes with the rest.
    delete box.data();
    return yes;
}

}  // namespace lumivorne
