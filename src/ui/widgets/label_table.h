// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

namespace lumivorne {

// Labels laid out as a grid, read by assistive technology as one table, a row at a time, while
// each label keeps its place and look. The table is a widget that stands over the labels and
// paints nothing; the window lists the table in the labels' stead, so none is read twice.
class LabelTable : public QWidget {
public:
    // The headers name the columns; every row has one label for each of them.
    LabelTable(QWidget* window, const QString& name, QList<QLabel*> headers, QList<QList<QLabel*>> rows);

    const QList<QLabel*>& Headers() const { return headers_; }
    const QList<QList<QLabel*>>& Rows() const { return rows_; }

private:
    // The label's place goes with it.
    void Forget(QLabel* label);

    QList<QLabel*> headers_;
    QList<QList<QLabel*>> rows_;
};

}  // namespace lumivorne
