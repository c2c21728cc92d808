// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/about_window.h"

#include <QLabel>
#include <QPainter>

#include "ui/widgets/fonts.h"
#include "ui/widgets/window_labels.h"
#include "ui/windows/version_line.h"
#include "ui/windows/window_keys.h"

namespace lumivorne {
namespace {

constexpr QSize kClientSize(322, 129);

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect place, const QFont& font,
                 const QColor& colour) {
    QLabel* label = PlaceLabel(parent, name, text, place);
    label->setFont(font);
    SetTextColour(label, colour);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Clicks on the texts are clicks on the window.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QFont NoticeFont() {
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    return font;
}

}  // namespace

AboutWindow::AboutWindow(SoundEffects& audio, QWidget* parent) : QDialog(parent), audio_(audio) {
    setObjectName(QStringLiteral("frmAbout"));
    KeepWindowKeys(this);
    setWindowTitle(tr("About Lumivorne"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFont(WindowFont());
    setFixedSize(kClientSize);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The three texts stand as one block in the middle of the frame, the name a little apart
    // from its notice and the version line a little further.
    AddLabel(this, "Label2", QStringLiteral("LuMIvoRNE."), {16, 22, 289, 26}, CaptionFont(18), QColor(255, 255, 0));
    QLabel* notice = AddLabel(
        this, "Label1", tr("Lumivorne © 2026 by its makers. Free software under the GNU GPL, version 3 or later."),
        {16, 51, 286, 31}, NoticeFont(), Qt::white);
    notice->setWordWrap(true);
    AddLabel(this, "lblVersion", VersionLine(), {16, 90, 286, 15}, NoticeFont(), Qt::white);
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // A white frame two pixels wide just inside the window's edge, on the rectangle (1, 1) 321 x 128.
    const QRect frame(1, 1, 321, 128);
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 2), Qt::white);
    painter.fillRect(QRect(frame.left(), frame.bottom() - 1, frame.width(), 2), Qt::white);
    painter.fillRect(QRect(frame.left(), frame.top(), 2, frame.height()), Qt::white);
    painter.fillRect(QRect(frame.right() - 1, frame.top(), 2, frame.height()), Qt::white);
}

void AboutWindow::mouseReleaseEvent(QMouseEvent*) {
    audio_.PlayEffect(Effect::Click);
    close();
}

}  // namespace lumivorne
