// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace lumivorne {

// Lines of labels that a screen reader's user steps through, one focus stop a line, each read as
// one text: Up and Down move between the lines, Tab moves on past them. The lines stand over
// their labels and paint nothing, so the window looks as before; the window's reading leaves the
// labels out, so that nothing is read twice.
class ReadableRows : public QWidget {
public:
    // reading(i) is what line i says, asked for when a screen reader reads it.
    ReadableRows(QWidget* window, const QString& name, const QList<QList<QLabel*>>& rows,
                 std::function<QString(int row)> reading);

    QWidget* Row(int index) const { return rows_.at(index); }
    // Tells a listening screen reader that the lines read differently now.
    void Reread() const;
    // Takes the focus from the given line to the one above (-1) or below (+1), if there is one.
    void Step(const QWidget* from, int step) const;

private:
    QList<QWidget*> rows_;
};

}  // namespace lumivorne
