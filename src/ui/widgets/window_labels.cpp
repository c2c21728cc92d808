// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/window_labels.h"

#include <QLabel>

namespace lumivorne {

QLabel* PlaceLabel(QWidget* parent, const QString& name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Text with markup in it shows as written.
    label->setTextFormat(Qt::PlainText);
    // A QRect built with QSize() counts as empty here. The label then sits at the point given and
    // takes the size of its text.
    if (place.size().isEmpty()) {
        label->move(place.topLeft());
        label->adjustSize();
    } else {
        label->setGeometry(place);
    }
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    // QLabel draws its text in the WindowText colour; only this label's own palette changes.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A copy of the window's font, so the window's own font stays as it was.
QFont UnderlinedFont(const QWidget* window) {
    QFont font = window->font();
    font.setUnderline(true);
    return font;
}

}  // namespace lumivorne
