#pragma once

#include <QDialog>

#include "core/audio.h"
#include "highscores/highscore_table.h"

namespace lumivorne {

// frmHighscores: the ten entries of the table, with Reset and Close. Deleted when it closes.
class HighscoresWindow : public QDialog {
    Q_OBJECT
public:
    HighscoresWindow(HighscoreTable& table, Audio& audio, QWidget* parent);
};

}  // namespace lumivorne
