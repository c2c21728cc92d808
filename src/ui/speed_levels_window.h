#pragma once

#include <QDialog>

#include "core/speeds.h"

namespace lumivorne {

// frmAdjustSpeedLevels: edits the step period of each level for the rest of the run.
class SpeedLevelsWindow : public QDialog {
    Q_OBJECT
public:
    SpeedLevelsWindow(Speeds& speeds, QWidget* parent);
};

}  // namespace lumivorne
