#include "ui/controls_window.h"

namespace lumivorne {

ControlsWindow::ControlsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmControls"));
}

}  // namespace lumivorne
