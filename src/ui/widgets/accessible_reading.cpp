// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/accessible_reading.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace lumivorne {
namespace {

// What a registered widget reads as. An empty name or description function falls back to Qt's own
// text for that kind.
struct Reading {
    QAccessible::Role role;
    ReadingText name;
    ReadingText description;
};

// Every registered widget's reading, keyed by the widget. SetAccessibleReading fills it, and each
// entry goes when its widget is destroyed.
QHash<const QObject*, Reading>& Readings() {
    static QHash<const QObject*, Reading> readings;
    return readings;
}

class ReadingInterface : public QAccessibleWidget {
public:
    ReadingInterface(QWidget* widget, Reading reading)
        : QAccessibleWidget(widget, reading.role), reading_(std::move(reading)) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && reading_.name) return reading_.name();
        if (kind == QAccessible::Description && reading_.description) return reading_.description();
        return QAccessibleWidget::text(kind);
    }

private:
    Reading reading_;
};

// Widgets that were never registered get nullptr, so Qt falls back to its other factories and its
// default interfaces. A registered widget gets a copy of its reading.
QAccessibleInterface* MakeReadingInterface(const QString&, QObject* object) {
    const auto found = Readings().constFind(object);
    if (found == Readings().cend()) return nullptr;
    return new ReadingInterface(static_cast<QWidget*>(object), *found);
}

}  // namespace

void SetAccessibleReading(QWidget* widget, QAccessible::Role role, ReadingText name, ReadingText description) {
    // The static's initialiser installs the factory once, on the first call.
    static const bool installed = (QAccessible::installFactory(&MakeReadingInterface), true);
    Q_UNUSED(installed);
    // The connection is made only on a widget's first registration, so registering it again
    // replaces the reading without a second connection.
    if (!Readings().contains(widget)) {
        QObject::connect(widget, &QObject::destroyed, [widget] { Readings().remove(widget); });
    }
    Readings().insert(widget, Reading{role, std::move(name), std::move(description)});
    // Drops any cached interface, so the new role and texts take effect at the next look.
    RenewAccessibleReading(widget);
}

// Qt keeps the interface it made at a reader's first look: drop it, so the next look finds the
// reading the factories give now.
void RenewAccessibleReading(QObject* object) {
    if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(object); before != nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    }
}

void AnnounceReadingChange(QWidget* widget, QAccessible::Event change) {
    // Nothing is built or sent while no assistive technology is active.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(widget, change);
    QAccessible::updateAccessibility(&event);
}

}  // namespace lumivorne
