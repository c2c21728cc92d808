/*
 * Builds the high score dialog as a child of parent, named frmHighscores.
 */
#include "highscores/highscores_window.h"

namespace lumivorne {

HighscoresWindow::HighscoresWindow(HighscoreTable&, Audio&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHighscores"));
}

}  // namespace lumivorne
