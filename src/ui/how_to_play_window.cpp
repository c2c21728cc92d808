/*
 * The How to Play dialog gets only its object name and no content.
 */
#include "ui/how_to_play_window.h"

namespace lumivorne {

HowToPlayWindow::HowToPlayWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHowToPlay"));
}

}  // namespace lumivorne
