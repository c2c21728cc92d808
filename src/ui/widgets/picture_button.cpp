// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/picture_button.h"

#include <QPainter>

namespace lumivorne {
namespace {

// The face's stars take up the right end; the caption keeps to the plain part.
constexpr int kStarsWidth = 26;

}  // namespace

PictureButton::PictureButton(const QString& caption, const QPixmap& face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {
    setFocusPolicy(Qt::NoFocus);
}

QRect PictureButton::CaptionArea() const { return rect().adjusted(4, 0, -kStarsWidth, 0); }

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), face_);
    // Pressed looks pushed in; disabled looks faded.
    const bool down = isDown();
    painter.setPen(down ? QColor(96, 96, 100) : QColor(255, 255, 255));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(down ? QColor(255, 255, 255) : QColor(96, 96, 100));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);

    painter.setFont(font());
    painter.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(150, 150, 156));
    QRect text = CaptionArea();
    if (down) text.translate(1, 1);
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, this->text());
}

}  // namespace lumivorne
