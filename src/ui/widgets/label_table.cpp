// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/label_table.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>

#include "ui/widgets/accessible_reading.h"

namespace lumivorne {
namespace {

// Where each label of a table sits in it: row -1 is the header row.
struct Place {
    // The table the label belongs to, so that a cell can find its parent interface and its
    // column's header.
    const LabelTable* table;
    // The index among the data rows, or -1 for a header; CellReading picks its role from the sign.
    int row;
    // The column index, shared by a header and the cells beneath it.
    int column;
};

// Every label of every table, keyed by the label, with each entry dropped as its label is
// destroyed. A label placed in a second table keeps only its place in the last one.
QHash<const QObject*, Place>& Places() {
    static QHash<const QObject*, Place> places;
    return places;
}

// Each window's table, keyed by the window. There is one per window, since a later table for the
// same window replaces the entry.
QHash<const QObject*, const LabelTable*>& TableOfWindow() {
    static QHash<const QObject*, const LabelTable*> tables;
    return tables;
}

// Goes through Qt's lookup, so the answer comes from the installed factories, this file's among
// them, or from Qt's cache of interfaces made before.
QAccessibleInterface* Reading(const QObject* object) {
    return QAccessible::queryAccessibleInterface(const_cast<QObject*>(object));
}

// One label read as a table cell, or as a column header when its row is -1. It reports its place
// from the Place copied when it was made.
class CellReading : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    CellReading(QLabel* label, Place place)
        : QAccessibleWidget(label, place.row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell), place_(place) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The table widget, not the label's Qt parent, is the cell's parent, so a reader walks from
    // the cell to the table.
    QAccessibleInterface* parent() const override { return Reading(place_.table); }
    QString text(QAccessible::Text kind) const override {
        // A cell's name is whatever the label shows at the moment it is asked.
        if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    bool isSelected() const override { return false; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // Headers have no header of their own; a data cell names the header label of its column.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (place_.row < 0) return {};
        return {Reading(place_.table->Headers().at(place_.column))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return place_.column; }
    int rowIndex() const override { return place_.row; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    Place place_;
};

// The table widget read as a table whose children are the labels, with the header row ahead of the
// data rows.
class TableReading : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableReading(LabelTable* table) : QAccessibleWidget(table, QAccessible::Table), table_(table) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The headers first, then the rows, each from the left.
    int childCount() const override { return static_cast<int>(table_->Headers().size() * (table_->Rows().size() + 1)); }
    // Indices run across the header row and then each data row. With 3 headers, 0 to 2 are
    // headers, and 7 is row 7/3-1 = 1, column 7%3 = 1.
    QAccessibleInterface* child(int index) const override {
        const auto columns = static_cast<int>(table_->Headers().size());
        if (index < 0 || index >= childCount()) return nullptr;
        if (index < columns) return Reading(table_->Headers().at(index));
        return cellAt(index / columns - 1, index % columns);
    }
    // The inverse of child. Row 1, column 1 with 3 headers gives (1+1)*3+1 = 7, and a header, at
    // row -1, gives its column; a label of another table gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto found = Places().constFind(child->object());
        if (found == Places().cend() || found->table != table_) return -1;
        return (found->row + 1) * static_cast<int>(table_->Headers().size()) + found->column;
    }
    // Returns the first child, in index order, whose rectangle holds the point, or nullptr when
    // none does.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y)) return child(i);
        }
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Each column is described by its header's text; rows carry no description.
    QString columnDescription(int column) const override { return table_->Headers().at(column)->text(); }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return static_cast<int>(table_->Headers().size()); }
    int rowCount() const override { return static_cast<int>(table_->Rows().size()); }
    // An out-of-range row or column gives nullptr before at() is reached.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return Reading(table_->Rows().at(row).at(column));
    }
    // Nothing in it can be selected.
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    LabelTable* table_;
};

// The window as Qt reads it, less the labels that the table reads.
class WindowReading : public QAccessibleWidget {
public:
    // The window reads as a dialog whose children come from Children().
    explicit WindowReading(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    // Children() is rebuilt on every call, so the count follows widgets added or removed later.
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? Reading(children.at(index)) : nullptr;
    }
    // Labels the table reads, and anything that is not a direct child, give -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // Takes the direct children except separate windows and labels listed in Places. Each table
    // label then appears once, under the table rather than under the window, while the table
    // widget itself stays a child.
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !Places().contains(child)) children.append(child);
        }
        return children;
    }
};

// Qt consults this for each object it reads. A placed label becomes a cell, a window with a table
// becomes a WindowReading, and the table widget becomes a TableReading; anything else gets
// nullptr, so Qt moves on to its other factories.
QAccessibleInterface* MakeTableReading(const QString&, QObject* object) {
    if (const auto place = Places().constFind(object); place != Places().cend())
        return new CellReading(static_cast<QLabel*>(object), *place);
    if (TableOfWindow().contains(object)) return new WindowReading(static_cast<QWidget*>(object));
    // The table is found by value, with a scan over every window's table.
    for (const LabelTable* table : TableOfWindow()) {
        if (table == object) return new TableReading(const_cast<LabelTable*>(table));
    }
    return nullptr;
}

}  // namespace

// The labels must have their geometry already, since the table's area is taken from them here.
LabelTable::LabelTable(QWidget* window, const QString& name, QList<QLabel*> headers, QList<QList<QLabel*>> rows)
    : QWidget(window), headers_(std::move(headers)), rows_(std::move(rows)) {
    // The static's initialiser installs the factory once, on the first construction.
    static const bool installed = (QAccessible::installFactory(&MakeTableReading), true);
    Q_UNUSED(installed);
    setAccessibleName(name);
    // Clicks pass through this invisible widget to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The area starts empty: uniting it with the first label's rectangle gives that rectangle, and
    // each further label widens it.
    QRect area;
    for (int column = 0; column < headers_.size(); ++column) {
        Places().insert(headers_.at(column), Place{this, -1, column});
        area |= headers_.at(column)->geometry();
    }
    for (int row = 0; row < rows_.size(); ++row) {
        for (int column = 0; column < rows_.at(row).size(); ++column) {
            Places().insert(rows_.at(row).at(column), Place{this, row, column});
            area |= rows_.at(row).at(column)->geometry();
        }
    }
    // The union is in the labels' parent's coordinates but is applied in window's, so the two line
    // up when the labels are the window's direct children.
    setGeometry(area);
    // Under the labels, so that it hides none of them.
    lower();
    // Registering the window makes the factory read it as a WindowReading, which leaves the labels
    // to the table.
    TableOfWindow().insert(window, this);
    // When the table goes, its entry goes too, and the window falls back to Qt's own reading.
    connect(this, &QObject::destroyed, [window] { TableOfWindow().remove(window); });
    // A reader may already have cached an interface for the window; dropping it sends the next
    // look through MakeTableReading. The same holds for the table itself on the next line.
    RenewAccessibleReading(window);
    RenewAccessibleReading(this);
    // The labels are renewed in turn, since otherwise they would keep any plain label interface
    // made before they were placed.
    for (QLabel* header : headers_) Forget(header);
    for (const QList<QLabel*>& row : rows_) {
        for (QLabel* label : row) Forget(label);
    }
}

// Drops the label's place when the label is destroyed, and renews its interface so the next look
// yields a CellReading.
void LabelTable::Forget(QLabel* label) {
    connect(label, &QObject::destroyed, [label] { Places().remove(label); });
    RenewAccessibleReading(label);
}

}  // namespace lumivorne
