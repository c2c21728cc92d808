// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <vector>

#include "core/game_windows.h"
#include "core/highscore_table.h"
#include "core/sound_effects.h"

class QWidget;

namespace lumivorne {

class HighscoresWindow;
class NewHighscoreDialog;

// Opens the main window's secondary windows: centred on the screen, out of the task bar,
// deleted when they close. It keeps the highscore list single: a list opened while another is
// open replaces it, so the player always sees the table as it stands. Each New Highscore dialog
// stays open with its own claim until the player answers it, and never opens over another.
class WindowKeeper : public GameWindows {
public:
    WindowKeeper(QWidget& owner, HighscoreTable& table, SoundEffects& audio);

    void ShowHighscores(bool modal) override;
    void ShowNewHighscoreDialog(const HighscoreClaim& claim) override;

    // Returns when the player has closed the window, or the program is ending.
    void ShowModal(QWidget* window);

    // Before a new game: the last game's list closes (it only shows the table), and its
    // unanswered New Highscore dialogs move beside the main window, each clear of the others and
    // of the field, also where the screen has no room beside the whole main window.
    void CloseListAndMoveDialogsAside(const QWidget& field);

    // The windows on screen now; one that has closed does not count while it awaits deletion.
    HighscoresWindow* OpenHighscores() const;
    std::vector<NewHighscoreDialog*> OpenDialogs() const;

private:
    void Prepare(QWidget* window);

    QWidget& owner_;
    HighscoreTable& table_;
    SoundEffects& audio_;
    QPointer<HighscoresWindow> list_;
    std::vector<QPointer<NewHighscoreDialog>> dialogs_;
};

}  // namespace lumivorne
