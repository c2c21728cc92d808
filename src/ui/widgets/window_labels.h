// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace lumivorne {

// A plain-text label of a secondary window at its place; an empty size fits the text.
QLabel* PlaceLabel(QWidget* parent, const QString& name, const QString& text, QRect place);

void SetTextColour(QLabel* label, const QColor& colour);

// The window's own font with one change.
QFont UnderlinedFont(const QWidget* window);

}  // namespace lumivorne
