// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/readable_rows.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <algorithm>

#include "ui/widgets/accessible_reading.h"

namespace lumivorne {
namespace {

// The labels that lines read for, and the windows they lie in.
QSet<const QObject*>& ReadLabels() {
    // Made on first use, so the set exists before any constructor fills it. Each label leaves the
    // set when it is destroyed, through the connection the constructor makes.
    static QSet<const QObject*> labels;
    return labels;
}

// Only these windows get a WindowReading from the factory; every other object is left to Qt's own
// readings.
QSet<const QObject*>& WindowsWithRows() {
    static QSet<const QObject*> windows;
    return windows;
}

// The window as Qt reads it, less the labels that the lines read.
class WindowReading : public QAccessibleWidget {
public:
    explicit WindowReading(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    // The list of children is built again on every call, so a widget added or destroyed later is
    // counted. childCount, child and indexOfChild all index the same filtered list, so their
    // numbers agree.
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A child that is left out, or that is no widget, gives -1.
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        // Only direct children count. A child that is a window of its own is left out of the list.
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !ReadLabels().contains(child)) children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* MakeWindowReading(const QString&, QObject* object) {
    // A null result lets Qt go on to its other factories or its standard reading.
    if (!WindowsWithRows().contains(object)) return nullptr;
    return new WindowReading(static_cast<QWidget*>(object));
}

// One line: a focus stop that paints nothing and lets the mouse through to what lies under it.
class Line : public QWidget {
public:
    explicit Line(ReadableRows* rows) : QWidget(rows), rows_(rows) {
        // Reached by Tab and by Step only; the mouse passes through to the labels below.
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Up and Down never leave the list: Step stops at its ends. Every other key goes to the
        // base handler.
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
            rows_->Step(this, event->key() == Qt::Key_Up ? -1 : 1);
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    ReadableRows* rows_;
};

}  // namespace

ReadableRows::ReadableRows(QWidget* window, const QString& name, const QList<QList<QLabel*>>& rows,
                           std::function<QString(int row)> reading)
    : QWidget(window) {
    // The static initialiser runs on the first construction only, so the factory is installed once
    // per process. The comma gives it a value to hold.
    static const bool installed = (QAccessible::installFactory(&MakeWindowReading), true);
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QList<QRect> places;
    for (const QList<QLabel*>& row : rows) {
        QRect place;
        for (QLabel* label : row) {
            // The union of the row's labels. For example, labels at x 16, 64 and 248 with widths
            // 15, 185 and 89 make a line from x 16 to 336.
            place |= label->geometry();
            ReadLabels().insert(label);
            connect(label, &QObject::destroyed, [label] { ReadLabels().remove(label); });
            RenewAccessibleReading(label);
        }
        // Labels may reach into the next line's; a line ends where the next begins.
        if (!places.isEmpty()) places.last().setBottom(std::min(places.last().bottom(), place.top() - 1));
        places.append(place);
    }
    QRect area;
    for (const QRect& place : places) area |= place;
    setGeometry(area);
    for (int i = 0; i < places.size(); ++i) {
        auto* line = new Line(this);
        // The lines are placed relative to this widget, whose top left is the area's top left.
        line->setGeometry(places.at(i).translated(-area.topLeft()));
        // reading is asked for again on every read, so a line says what is current without being
        // rebuilt.
        SetAccessibleReading(line, QAccessible::ListItem, [reading, i] { return reading(i); });
        rows_.append(line);
    }
    SetAccessibleReading(this, QAccessible::List, [name] { return name; });
    // The window is registered before its reading is renewed.
    WindowsWithRows().insert(window);
    connect(window, &QObject::destroyed, [window] { WindowsWithRows().remove(window); });
    RenewAccessibleReading(window);
}

void ReadableRows::Reread() const {
    for (QWidget* row : rows_) AnnounceReadingChange(row, QAccessible::NameChanged);
}

void ReadableRows::Step(const QWidget* from, int step) const {
    const auto to = rows_.indexOf(const_cast<QWidget*>(from)) + step;
    // A step past the first or the last line leaves the focus where it is.
    if (to >= 0 && to < rows_.size()) rows_.at(to)->setFocus(Qt::OtherFocusReason);
}

}  // namespace lumivorne
