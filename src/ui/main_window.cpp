// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

#include "host/modal_loop.h"
#include "ui/art/artwork.h"
#include "ui/key_map.h"
#include "ui/play_panel.h"
#include "ui/widgets/fonts.h"
#include "ui/windows/about_window.h"
#include "ui/windows/controls_window.h"
#include "ui/windows/donation.h"
#include "ui/windows/how_to_play_window.h"
#include "ui/windows/speed_levels_window.h"
#include "ui/windows/window_placement.h"

namespace lumivorne {

MainWindow::MainWindow(Host& host, SoundControls& audio, RunTables& tables)
    : audio_(audio),
      tables_(tables),
      panel_(new PlayPanel(this)),
      keeper_(*this, tables.HighscoreTable, audio),
      game_(host, *panel_, audio, keeper_, tables) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lumivorne"));
    setWindowIcon(art::WindowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    InstallFontSubstitutes();
    setFont(WindowFont());

    setCentralWidget(panel_);
    ConnectPanel();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CentreOnScreen(*this, *this);

    game_.StartUp();
}

void MainWindow::ConnectPanel() {
    connect(panel_, &PlayPanel::fieldKey, this, [this](int qtKey) { game_.KeyDown(FieldKeyCode(qtKey)); });
    connect(panel_, &PlayPanel::highscoresClicked, this, &MainWindow::OpenHighscoresWithoutPause);
    connect(panel_, &PlayPanel::gemSetClicked, this, &MainWindow::ToggleGemSet);
    connect(panel_, &PlayPanel::controlsPictureClicked, this, [this] { controlsCommand_->trigger(); });
}

void MainWindow::BuildMenus() {
    menuBar()->setObjectName(QStringLiteral("mnuBar"));
    QMenu* menu = nullptr;
    auto addMenu = [&](const char* name, const QString& caption) {
        menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        // Drop-down menus are windows of their own and would not inherit the bar's font.
        menu->setFont(font());
    };
    auto addItem = [&](const char* name, const QString& caption, QKeySequence shortcut, auto command) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    auto addLine = [&](const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); };
    auto addSwitch = [&](const char* name, const QString& caption, void (SoundControls::*toggle)(),
                         bool (SoundControls::*isOn)() const) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked((audio_.*isOn)());
        connect(action, &QAction::triggered, this, [this, action, toggle, isOn] {
            (audio_.*toggle)();
            action->setChecked((audio_.*isOn)());
        });
    };

    addMenu("mnuGame", tr("&Game"));
    //: The trailing spaces widen the English menu; a translation needs none.
    newGameCommand_ =
        addItem("mnuNewGame", tr("&New Game          "), QKeySequence(Qt::Key_F2), &MainWindow::NewGameCommand);
    addItem("mnuPause", tr("&Pause"), QKeySequence(Qt::Key_F3), &MainWindow::PauseCommand);
    addLine("mnuGameLine1");
    addItem("mnuHighscores", tr("&Highscores"), {}, &MainWindow::OpenHighscoresWithPause);
    addLine("mnuGameLine2");
    addItem("mnuQuit", tr("&Exit"), {}, &MainWindow::close);

    addMenu("mnuOptions", tr("&Options"));
    addSwitch("mnuMusicOn", tr("Music On"), &SoundControls::ToggleMusic, &SoundControls::MusicOn);
    addSwitch("mnuSoundOn", tr("Sound On"), &SoundControls::ToggleSound, &SoundControls::SoundOn);
    addLine("mnuOptionsLine1");
    addItem("mnuAdjustSpeedLevels", tr("Adjust Speed Levels  "), QKeySequence(Qt::Key_F11),
            [this] { OpenWithPause(new SpeedLevelsWindow(tables_.Speeds, this)); });

    addMenu("mnuHelp", tr("&Help"));
    addItem("mnuHowToPlay", tr("&How To Play   "), QKeySequence(Qt::Key_F1),
            [this] { OpenWithPause(new HowToPlayWindow(this)); });
    controlsCommand_ = addItem("mnuControls", tr("&Controls"), QKeySequence(Qt::Key_F12),
                               [this] { OpenWithPause(new ControlsWindow(this)); });
    addLine("mnuHelpLine1");
    addItem("mnuAbout", tr("&About  "), {}, [this] { OpenWithPause(new AboutWindow(audio_, this)); });
    addLine("mnuHelpLine2");
    addItem("mnuDonate", tr("Make a Donation"), {}, [this] { AskForDonation(this); });
}

void MainWindow::NewGameCommand() {
    keeper_.CloseListAndMoveDialogsAside(panel_->Field());
    GiveKeysToField();
    audio_.StartGameMusic();
    game_.NewGame();
}

void MainWindow::PauseCommand() {
    game_.PauseCommand();
    const GameState& state = game_.State();
    if (state.GameOver == False && state.Paused == False) GiveKeysToField();
}

// A shortcut of this window also fires while one of its tool windows is active, and the keys
// would stay there: play that starts or resumes takes them to the field.
void MainWindow::GiveKeysToField() {
    activateWindow();
    panel_->FocusField();
}

void MainWindow::OpenWithPause(QWidget* window) {
    game_.PauseForWindow();
    keeper_.ShowModal(window);
}

void MainWindow::OpenHighscoresWithPause() {
    game_.PauseForWindow();
    keeper_.ShowHighscores(true);
}

// The button leaves the game running: it stands still while the list is open and goes on, with
// the keys on the field, as soon as the list closes.
void MainWindow::OpenHighscoresWithoutPause() {
    audio_.PlayEffect(Effect::Click);
    keeper_.ShowHighscores(true);
    panel_->FocusField();
}

void MainWindow::PadKeyDown(PadKey key) {
    // The window the keyboard types into; Qt's active window can lag behind it for tool windows.
    QWidget* front = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != nullptr && top->windowHandle() == QGuiApplication::focusWindow()) front = top;
    }
    const int qtKey = QtKeyOf(key);
    if (qtKey == Qt::Key_F2) {
        // As the menu's shortcut: with this window or one of its tool windows in front, no modal
        // window open, and no menu, which takes the keys while it is open.
        const bool tool = front != nullptr && front->windowType() == Qt::Tool && front->parentWidget() == this;
        if (TakesInput(this) && (front == this || tool) && QApplication::activePopupWidget() == nullptr) {
            newGameCommand_->trigger();
        }
        return;
    }
    // As a game key: only the field takes it, when it has the keyboard and no menu is open.
    if (front != this || focusWidget() != &panel_->Field() || !TakesInput(&panel_->Field()) ||
        QApplication::activePopupWidget() != nullptr)
        return;
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel_->Field(), &press);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Whatever the game is doing, it unwinds at once and the program ends.
    game_.Quit();
    QCoreApplication::exit(0);
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized()) game_.PauseOutOfSight();
    QMainWindow::changeEvent(event);
}

void MainWindow::ToggleGemSet() {
    audio_.PlayEffect(Effect::Click);
    panel_->ToggleGemSet();
    panel_->FocusField();
}

}  // namespace lumivorne
