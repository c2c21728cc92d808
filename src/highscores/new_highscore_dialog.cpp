/*
 * Builds the new high score dialog as a child of parent, named frmDialog.
 */
#include "highscores/new_highscore_dialog.h"

namespace lumivorne {

NewHighscoreDialog::NewHighscoreDialog(HighscoreTable&, Audio&, const HighscoreClaim&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDialog"));
}

}  // namespace lumivorne
