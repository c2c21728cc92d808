/*
 * Builds the speed-levels dialog as a child of parent and gives it a fixed object name.
 */
#include "ui/speed_levels_window.h"

namespace lumivorne {

SpeedLevelsWindow::SpeedLevelsWindow(Speeds&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAdjustSpeedLevels"));
}

}  // namespace lumivorne
