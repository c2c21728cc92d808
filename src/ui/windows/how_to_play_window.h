// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace lumivorne {

// frmHowToPlay: the rules in two texts and two example pictures.
class HowToPlayWindow : public QDialog {
    Q_OBJECT
public:
    explicit HowToPlayWindow(QWidget* parent);
};

}  // namespace lumivorne
