// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program, brings it into a named state by player input (and, where random play
// would take too long, by laying out the field), prints "reached <state> <window id>", then asks it to end:
//   exit_driver <state> menu|close|wait|commands
// menu chooses Exit, close closes the main window from inside, wait leaves the end to the caller
// (a signal, or a close request from outside). The line also gives the main window's id on the
// window system, for a caller that sends the close request as a window manager does.
// commands then takes one command a line on standard input, as the player would act:
//   report      prints the windows on screen as one line of JSON (see Report)
//   answer      clicks the first button of the open message box
//   close_modal closes the innermost modal window through its own way out
//   new_game, how_to_play, music, exit   the menu commands (music switches it off or on)
//   end_ranked  ends the running game with a score that earns a rank
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "host/modal_loop.h"
#include "program.h"
#include "support/game_position.h"
#include "ui/main_window.h"

namespace lumivorne {
namespace {

struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
};

QWidget* OpenWindow(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == QLatin1String(name)) return top;
    }
    return nullptr;
}

bool ModalIs(const char* name) {
    const QWidget* modal = ModalWindow();
    return modal != nullptr && modal->isVisible() && modal->objectName() == QLatin1String(name);
}

bool MessageBoxOpen() {
    const QWidget* modal = ModalWindow();
    return qobject_cast<const QMessageBox*>(modal) != nullptr && modal->isVisible();
}

template <typename T>
T* Control(QWidget* window, const char* name) {
    T* control = window != nullptr ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (control == nullptr) {
        std::fprintf(stderr, "no %s to use\n", name);
        std::_Exit(3);
    }
    return control;
}

class Driver {
public:
    Driver(MainWindow& window, std::string state, std::string way)
        : window_(window), state_(std::move(state)), way_(std::move(way)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        QObject::connect(&giveUp_, &QTimer::timeout, [this] {
            std::fprintf(stderr, "could not reach %s\n", state_.c_str());
            std::_Exit(3);
        });
    }

    bool Start() {
        const auto steps = Script();
        const auto found = steps.find(state_);
        if (found == steps.end()) return false;
        steps_ = found->second;
        steps_.push_back({[] { return true; }, [this] { Reached(); }});
        poll_.start(5);
        giveUp_.start(15000);
        return true;
    }

private:
    Game& TheGame() { return window_.CurrentGame(); }
    bool Playing() { return TheGame().GameFrameDepth() == 1 && TheGame().State().GameOver == False; }

    // Actions go through the event queue: many of them run a game or a modal window and return
    // only when it ends, while this poll keeps going.
    void Poll() {
        if (next_ >= steps_.size() || !steps_[next_].ready()) return;
        QTimer::singleShot(0, &window_, steps_[next_++].act);
    }

    void Trigger(const char* name) { Control<QAction>(&window_, name)->trigger(); }
    void Key(Qt::Key key) { QTest::keyClick(Control<QWidget>(&window_, "picGrid"), key); }
    void Click(QWidget* window, const char* name) {
        QTest::mouseClick(Control<QPushButton>(window, name), Qt::LeftButton);
    }
    void Type(QWidget* window, const char* name, const QString& text) {
        auto* edit = Control<QLineEdit>(window, name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void SetPiece(std::int16_t top, std::int16_t middle, std::int16_t bottom) {
        testing::ChangePosition(TheGame(), [top, middle, bottom](GameState& state) {
            state.CurrentPiece[0].Colour = top;
            state.CurrentPiece[1].Colour = middle;
            state.CurrentPiece[2].Colour = bottom;
        });
    }

    // The spawn column filled up to just below the falling piece, with no run anywhere: the
    // next piece then cannot spawn.
    void BlockTheSpawn(std::int32_t combos) {
        testing::ChangePosition(TheGame(), [combos](GameState& state) {
            const int column = state.CurrentPiece[0].X;
            for (int y = 3; y < kRows; ++y) state.Grid[column][y] = static_cast<std::int16_t>(1 + y % 2);
            state.ComboCount = combos;
            state.Score = 30 * combos;
        });
        SetPiece(3, 4, 5);
        Key(Qt::Key_End);
    }

    std::vector<Step> EndOfGame(std::int32_t combos) {
        return {{[] { return true; }, [this] { Trigger("mnuNewGame"); }},
                {[this] { return Playing(); }, [this, combos] { BlockTheSpawn(combos); }}};
    }

    std::vector<Step> Menu(const char* action) {
        return {{[] { return true; }, [this, action] { Trigger(action); }}};
    }

    std::vector<Step> Then(std::vector<Step> first, std::vector<Step> more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    }

    std::map<std::string, std::vector<Step>> Script() {
        auto playing = [this] { return Playing(); };
        auto dialogOpen = [] { return OpenWindow("frmDialog") != nullptr; };
        auto boxOpen = [] { return MessageBoxOpen(); };
        const std::vector<Step> newGame = Menu("mnuNewGame");
        return {
            {"idle", {}},
            {"playing", Then(newGame, {{playing, [] {}}})},
            {"paused", Then(newGame, {{playing, [this] { Key(Qt::Key_P); }},
                                      {[this] { return TheGame().State().Paused != False; }, [] {}}})},
            {"clearing", Then(newGame, {{playing,
                                         [this] {
                                             SetPiece(1, 1, 1);
                                             Key(Qt::Key_End);
                                         }},
                                        {[this] { return TheGame().State().Clearing != False; }, [] {}}})},
            {"blocked_spawn",
             Then(
                 EndOfGame(0),
                 {{[this] { return TheGame().State().GameOver != False && TheGame().GameFrameDepth() == 1; }, [] {}}})},
            {"game_over_dialog", Then(EndOfGame(1), {{dialogOpen, [] {}}})},
            {"list_modeless",
             Then(EndOfGame(0), {{[] { return OpenWindow("frmHighscores") != nullptr && ModalDepth() == 0; }, [] {}}})},
            {"list_modal", Then(Menu("mnuHighscores"), {{[] { return ModalIs("frmHighscores"); }, [] {}}})},
            {"about", Then(Menu("mnuAbout"), {{[] { return ModalIs("frmAbout"); }, [] {}}})},
            {"how_to_play", Then(Menu("mnuHowToPlay"), {{[] { return ModalIs("frmHowToPlay"); }, [] {}}})},
            {"controls", Then(Menu("mnuControls"), {{[] { return ModalIs("frmControls"); }, [] {}}})},
            {"speed_editor",
             Then(Menu("mnuAdjustSpeedLevels"), {{[] { return ModalIs("frmAdjustSpeedLevels"); }, [] {}}})},
            {"donation_box", Then(Menu("mnuDonate"), {{boxOpen, [] {}}})},
            {"empty_name_box", Then(EndOfGame(1), {{dialogOpen,
                                                    [this] {
                                                        QWidget* dialog = OpenWindow("frmDialog");
                                                        Type(dialog, "txtHighscoreName", QStringLiteral("  "));
                                                        Click(dialog, "cmdContinue");
                                                    }},
                                                   {boxOpen, [] {}}})},
            {"reset_box", Then(EndOfGame(1), {{dialogOpen,
                                               [this] {
                                                   QWidget* dialog = OpenWindow("frmDialog");
                                                   Type(dialog, "txtHighscoreName", QStringLiteral("Ann"));
                                                   Click(dialog, "cmdContinue");
                                               }},
                                              {[] { return OpenWindow("frmHighscores") != nullptr; },
                                               [this] { Click(OpenWindow("frmHighscores"), "cmdReset"); }},
                                              {boxOpen, [] {}}})},
            {"speed_value_box", Then(Menu("mnuAdjustSpeedLevels"), {{[] { return ModalIs("frmAdjustSpeedLevels"); },
                                                                     [this] {
                                                                         QWidget* editor = ModalWindow();
                                                                         Type(editor, "txtSpeedValue",
                                                                              QStringLiteral("abc"));
                                                                         Click(editor, "cmdEdit_Speeds");
                                                                     }},
                                                                    {boxOpen, [] {}}})},
        };
    }

    void Reached() {
        poll_.stop();
        giveUp_.stop();
        std::printf("reached %s %llu\n", state_.c_str(), static_cast<unsigned long long>(window_.winId()));
        std::fflush(stdout);
        if (way_ == "menu") {
            if (!TakesInput(&window_)) {
                std::fprintf(stderr, "the menu cannot be reached in %s\n", state_.c_str());
                std::_Exit(3);
            }
            Trigger("mnuQuit");
        } else if (way_ == "close") {
            window_.windowHandle()->close();
        } else if (way_ == "commands") {
            commands_ = new QSocketNotifier(0, QSocketNotifier::Read, &window_);
            QObject::connect(commands_, &QSocketNotifier::activated, [this] { ReadCommand(); });
        }
    }

    void ReadCommand() {
        std::string command;
        if (!std::getline(std::cin, command)) {
            commands_->setEnabled(false);
            return;
        }
        if (command == "report") {
            Report();
            return;
        }
        const std::map<std::string, std::function<void()>> acts = {
            {"answer",
             [] { QTest::mouseClick(qobject_cast<QMessageBox*>(ModalWindow())->buttons().value(0), Qt::LeftButton); }},
            {"close_modal", [] { ModalWindow()->close(); }},
            {"new_game", [this] { Trigger("mnuNewGame"); }},
            {"how_to_play", [this] { Trigger("mnuHowToPlay"); }},
            {"music", [this] { Trigger("mnuMusicOn"); }},
            {"exit", [this] { Trigger("mnuQuit"); }},
            {"end_ranked", [this] { BlockTheSpawn(1); }},
        };
        const auto act = acts.find(command);
        if (act == acts.end()) {
            std::fprintf(stderr, "no command %s\n", command.c_str());
            std::_Exit(2);
        }
        // Through the queue: a command may run a game or a modal window and return only when it ends.
        QTimer::singleShot(0, &window_, act->second);
    }

    static QJsonArray Rect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

    // {"windows": [{"name", "id", "frame": [x, y, w, h]}...], "active": name, "modal": name, "paused": bool,
    //  "area": the screen's available area, "field": the play field on the screen}
    // A window's object name, or its class for one without (a message box).
    static QString NameOf(const QWidget* window) {
        if (window == nullptr) return {};
        return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                              : window->objectName();
    }

    void Report() {
        QJsonArray windows;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !top->isMinimized())
                windows.append(QJsonObject{{"name", NameOf(top)},
                                           {"id", static_cast<qint64>(top->winId())},
                                           {"frame", Rect(top->frameGeometry())}});
        }
        const QWidget* field = Control<QWidget>(&window_, "picGrid");
        const QJsonObject report{{"windows", windows},
                                 {"active", NameOf(QApplication::activeWindow())},
                                 {"modal", NameOf(ModalWindow())},
                                 {"minimised", window_.isMinimized()},
                                 {"paused", TheGame().State().Paused != False},
                                 {"area", Rect(window_.screen()->availableGeometry())},
                                 {"field", Rect(QRect(field->mapToGlobal(QPoint(0, 0)), field->size()))}};
        std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    }

    MainWindow& window_;
    std::string state_;
    std::string way_;
    QTimer poll_;
    QTimer giveUp_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QSocketNotifier* commands_ = nullptr;
};

}  // namespace
}  // namespace lumivorne

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: exit_driver <state> menu|close|wait|commands\n");
        return 2;
    }
    std::optional<lumivorne::Driver> driver;
    return lumivorne::RunProgram(1, argv, [&](lumivorne::MainWindow& window) {
        driver.emplace(window, argv[1], argv[2]);
        if (!driver->Start()) {
            std::fprintf(stderr, "no state called %s\n", argv[1]);
            std::_Exit(2);
        }
    });
}
