/*
 * A dialog whose constructor does nothing beyond setting its object name.
 */
#include "ui/about_window.h"

namespace lumivorne {

AboutWindow::AboutWindow(Audio&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
}

}  // namespace lumivorne
