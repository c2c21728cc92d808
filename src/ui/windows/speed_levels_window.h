// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "core/speeds.h"

class QComboBox;
class QLineEdit;

namespace lumivorne {

// frmAdjustSpeedLevels: edits the step period of each level for the rest of the run.
class SpeedLevelsWindow : public QDialog {
    Q_OBJECT
public:
    SpeedLevelsWindow(Speeds& speeds, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowLevel(int level);
    void Accept();
    void SetDefaults();

    Speeds& speeds_;
    QComboBox* levelBox_ = nullptr;
    QLineEdit* speedEdit_ = nullptr;
};

}  // namespace lumivorne
