// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "core/highscore_table.h"
#include "core/sound_effects.h"

class QLabel;
class QLineEdit;

namespace lumivorne {

// frmDialog: asks for a name for the entry that one finished game earned, and stores the claim
// of that game, whatever games come after it. Deleted when it closes.
class NewHighscoreDialog : public QDialog {
    Q_OBJECT
public:
    NewHighscoreDialog(HighscoreTable& table, SoundEffects& audio, const HighscoreClaim& claim, QWidget* parent);

signals:
    // Continue or "No, Thanks!" closed the dialog: the list comes next. The close box asks nothing.
    void highscoresWanted();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Continue();
    void NoThanks();

    HighscoreTable& table_;
    SoundEffects& audio_;
    const HighscoreClaim claim_;
    QLabel* titleLabel_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
};

}  // namespace lumivorne
