// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include "core/game.h"
#include "core/pad_keys.h"
#include "core/sound_controls.h"
#include "ui/windows/window_keeper.h"

class QAction;

namespace lumivorne {

class PlayPanel;

// frmMain: the play panel, the menu bar and the game they show; it turns the player's commands
// into the game's calls and ends the program when it closes.
// Its commands run inside nested event loops: see the rules at the top of host/modal_loop.h.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Host& host, SoundControls& audio, RunTables& tables);

    Game& CurrentGame() { return game_; }
    WindowKeeper& Keeper() { return keeper_; }
    PlayPanel& Panel() { return *panel_; }

    // A gamepad's press: it acts only where the same key from the keyboard would.
    void PadKeyDown(PadKey key);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ConnectPanel();
    void BuildMenus();
    void NewGameCommand();
    void PauseCommand();
    void GiveKeysToField();
    // Pauses a running game, then shows the window until the player closes it.
    void OpenWithPause(QWidget* window);
    void OpenHighscoresWithPause();
    void OpenHighscoresWithoutPause();
    void ToggleGemSet();

    SoundControls& audio_;
    RunTables& tables_;
    // Made before the game, which paints on it.
    PlayPanel* panel_;
    // The menu commands that other controls also give.
    QAction* newGameCommand_ = nullptr;
    QAction* controlsCommand_ = nullptr;

    WindowKeeper keeper_;
    Game game_;
};

}  // namespace lumivorne
