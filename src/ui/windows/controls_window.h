// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace lumivorne {

// frmControls: the game keys and the shortcuts.
class ControlsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ControlsWindow(QWidget* parent);
};

}  // namespace lumivorne
