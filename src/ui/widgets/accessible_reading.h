// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

namespace lumivorne {

using ReadingText = std::function<QString()>;

// What a screen reader finds in a widget that paints itself: its role, and a name and a
// description that are made only when assistive technology asks for them. An empty name or
// description leaves Qt's own.
void SetAccessibleReading(QWidget* widget, QAccessible::Role role, ReadingText name, ReadingText description = {});

// Makes the next look at the object go through the accessibility factories again, for a
// reading set up after a reader may have looked at it.
void RenewAccessibleReading(QObject* object);

// Tells a screen reader, when one listens, that the widget's name or description reads
// differently now (QAccessible::NameChanged, QAccessible::DescriptionChanged).
void AnnounceReadingChange(QWidget* widget, QAccessible::Event change);

}  // namespace lumivorne
