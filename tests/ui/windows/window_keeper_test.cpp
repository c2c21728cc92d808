// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_keeper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "support/game_position.h"
#include "ui/window_rig.h"
#include "ui/windows/highscores_window.h"
#include "ui/windows/new_highscore_dialog.h"

namespace lumivorne {
namespace {

using testing::WhenModalOpens;

// Both placed by one helper: the main window when it is made, each tool window when it opens.
TEST(WindowKeeper, TheMainWindowAndItsToolWindowsOpenInTheMiddleOfTheScreen) {
    testing::WindowRig rig;
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    const auto offCentre = [middle](const QWidget* window) {
        return (window->frameGeometry().center() - middle).manhattanLength();
    };
    // Within a few pixels: the platform may add to the frame after the window was placed. A window
    // left where it was made would be hundreds of pixels off.
    constexpr int kNear = 8;
    EXPECT_LE(offCentre(&rig.window), kNear);
    rig.window.Keeper().ShowHighscores(false);
    ASSERT_NE(rig.window.Keeper().OpenHighscores(), nullptr);
    EXPECT_LE(offCentre(rig.window.Keeper().OpenHighscores()), kNear);
    EXPECT_NE(rig.window.Keeper().OpenHighscores()->size(), rig.window.size())
        << "two different windows, both in the middle";
}

// The real main window on the scripted host's virtual clock, with its keeper.
struct KeeperRig : testing::WindowRig {
    // The game that F2 starts now ends with this score: its first piece rests on a gem that leaves
    // no room for the next, about 1.6 virtual seconds later.
    void EndNextGameWith(std::int32_t score) {
        host.At(host.Now(), [this, score] {
            testing::ChangePosition(window.CurrentGame(), [score](GameState& state) {
                state.CurrentPiece[0].Colour = 2;
                state.CurrentPiece[1].Colour = 3;
                state.CurrentPiece[2].Colour = 4;
                state.Grid[2][3] = 1;
                state.Score = score;
            });
        });
    }
    void PlayGameEndingWith(std::int32_t score) {
        EndNextGameWith(score);
        PlayWithF2();
    }
    WindowKeeper& Keeper() { return window.Keeper(); }
    QPushButton* Button(QWidget* window, const char* name) {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString Text(QWidget* window, const QString& name) {
        auto* label = window->findChild<QLabel*>(name);
        return label ? label->text() : QString();
    }
    void Answer(NewHighscoreDialog* dialog, const QString& name) {
        dialog->findChild<QLineEdit*>(QStringLiteral("txtHighscoreName"))->setText(name);
        QTest::mouseClick(Button(dialog, "cmdContinue"), Qt::LeftButton);
    }
    int VisibleLists() {
        int visible = 0;
        for (auto* list : window.findChildren<HighscoresWindow*>()) visible += list->isVisible() ? 1 : 0;
        return visible;
    }
};

TEST(WindowKeeper, TheEndOfAGameOpensItsWindowOnceWithoutModality) {
    for (const std::int32_t score : {0, 500}) {
        KeeperRig rig;
        rig.PlayGameEndingWith(score);
        ASSERT_TRUE(rig.window.CurrentGame().State().GameOver);
        const auto dialogs = rig.Keeper().OpenDialogs();
        EXPECT_EQ(dialogs.size(), score > 0 ? 1U : 0U) << score;
        EXPECT_EQ(rig.VisibleLists(), score > 0 ? 0 : 1) << score;
        EXPECT_EQ(ModalDepth(), 0);
        EXPECT_TRUE(rig.window.isEnabled());
        QWidget* opened = score > 0 ? static_cast<QWidget*>(dialogs.front()) : rig.Keeper().OpenHighscores();
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_TRUE(opened->testAttribute(Qt::WA_DeleteOnClose));
    }
}

TEST(WindowKeeper, AClaimOutlivesTheNextGamesAndEachDialogKeepsItsOwn) {
    KeeperRig rig;
    rig.PlayGameEndingWith(500);
    rig.PlayGameEndingWith(700);
    const auto dialogs = rig.Keeper().OpenDialogs();
    ASSERT_EQ(dialogs.size(), 2U);
    // A third game runs while the dialogs are answered; its score is not what gets stored.
    rig.EndNextGameWith(0);
    rig.host.At(rig.host.Now() + 100, [&] {
        EXPECT_FALSE(rig.window.CurrentGame().State().GameOver);
        EXPECT_TRUE(dialogs[1]->isVisible()) << "New Game leaves the dialog open";
        testing::ChangePosition(rig.window.CurrentGame(), [](GameState& state) { state.Score = 9999; });
        rig.Answer(dialogs[0], QStringLiteral("Ann"));
    });
    rig.host.At(rig.host.Now() + 200, [&] { rig.Answer(dialogs[1], QStringLiteral("Bob")); });
    rig.PlayWithF2();
    EXPECT_EQ(rig.tables.HighscoreTable.Entry(1), (HighscoreEntry{"Bob", 700}));
    EXPECT_EQ(rig.tables.HighscoreTable.Entry(2), (HighscoreEntry{"Ann", 500}));
    // The list that the last answer opened shows both.
    HighscoresWindow* list = rig.Keeper().OpenHighscores();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rig.VisibleLists(), 1);
    EXPECT_EQ(rig.Text(list, QStringLiteral("lblNames(0)")), QStringLiteral("Bob"));
    EXPECT_EQ(rig.Text(list, QStringLiteral("lblNames(1)")), QStringLiteral("Ann"));
    // The third game ranked too: its own dialog is the one left open.
    EXPECT_EQ(rig.Keeper().OpenDialogs().size(), 1U);
}

TEST(WindowKeeper, HPausesAndTheButtonDoesNot) {
    const struct {
        const char* way;
        std::function<void(KeeperRig&)> open;
        bool pauses;
        std::vector<Effect> effects;  // the list's Close clicks either way
    } cases[] = {
        {"H",
         [](KeeperRig& rig) { QTest::keyClick(rig.window.findChild<QWidget*>(QStringLiteral("picGrid")), Qt::Key_H); },
         true,
         {Effect::Click}},
        {"button",
         [](KeeperRig& rig) { QTest::mouseClick(rig.Button(&rig.window, "cmdHighscores"), Qt::LeftButton); },
         false,
         {Effect::Click, Effect::Click}},
    };
    for (const auto& c : cases) {
        KeeperRig rig;
        bool pausedWhileOpen = false;
        int modalDepth = 0;
        rig.host.At(100, [&] {
            WhenModalOpens([&](QWidget* modal) {
                pausedWhileOpen = rig.window.CurrentGame().State().Paused;
                modalDepth = ModalDepth();
                EXPECT_EQ(modal, rig.Keeper().OpenHighscores());
                QTest::mouseClick(rig.Button(modal, "cmdClose"), Qt::LeftButton);
            });
            c.open(rig);
        });
        std::int16_t rowAfter = -1;
        bool keysOnTheField = false;
        rig.host.At(1700, [&] {
            rowAfter = rig.window.CurrentGame().State().CurrentPiece[0].Y;
            QWidget* field = rig.window.findChild<QWidget*>(QStringLiteral("picGrid"));
            keysOnTheField = QTest::qWaitFor([field] { return field->hasFocus(); });
        });
        rig.host.At(1800, [&] { rig.window.close(); });
        rig.PlayWithF2();
        EXPECT_EQ(modalDepth, 1) << c.way;
        EXPECT_EQ(pausedWhileOpen, c.pauses) << c.way;
        EXPECT_EQ(rig.window.CurrentGame().State().Paused != False, c.pauses) << c.way;
        // The step due at 800 ms is made either way; only the running game makes the next.
        EXPECT_EQ(rowAfter, c.pauses ? 1 : 2) << c.way;
        EXPECT_EQ(rig.VisibleLists(), 0) << c.way;
        EXPECT_TRUE(keysOnTheField) << c.way;
        EXPECT_EQ(rig.audio.effects, c.effects) << c.way;
    }
}

// F2 pressed in the window a game's end left in front: the new piece answers the arrow keys at
// once, without a click on the field.
TEST(WindowKeeper, F2FromTheWindowOfAGamesEndGivesTheKeysToTheField) {
    for (const std::int32_t score : {0, 500}) {
        KeeperRig rig;
        rig.PlayGameEndingWith(score);
        QWidget* front =
            score > 0 ? static_cast<QWidget*>(rig.Keeper().OpenDialogs().front()) : rig.Keeper().OpenHighscores();
        ASSERT_TRUE(QTest::qWaitForWindowActive(front));
        // As the window system delivers the player's keys: to the window that has the keyboard.
        auto press = [](Qt::Key key) { QTest::keyClick(QGuiApplication::focusWindow(), key); };
        std::int16_t columnBefore = -1, columnAfter = -1;
        bool frontOpen = false, mainActive = false;
        rig.host.At(rig.host.Now() + 100, [&] {
            frontOpen = front->isVisible();
            mainActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == &rig.window; }, 1000);
            columnBefore = rig.window.CurrentGame().State().CurrentPiece[0].X;
            press(Qt::Key_Left);
            columnAfter = rig.window.CurrentGame().State().CurrentPiece[0].X;
            rig.window.close();
        });
        press(Qt::Key_F2);
        EXPECT_EQ(columnBefore, 2) << score;
        EXPECT_EQ(columnAfter, 1) << score << ": Left moved the new piece";
        // The list only shows the table and closes; the dialog keeps its claim beside the game.
        EXPECT_EQ(frontOpen, score > 0) << score;
        EXPECT_TRUE(mainActive) << score << ": the main window is the active one again";
    }
}

TEST(WindowKeeper, AModalListReplacesAnOpenModelessOne) {
    KeeperRig rig;
    rig.PlayGameEndingWith(0);
    rig.PlayGameEndingWith(0);
    EXPECT_EQ(rig.VisibleLists(), 1) << "a second game-over list replaces the first";
    HighscoresWindow* modeless = rig.Keeper().OpenHighscores();
    int listsWhileModal = 0;
    WhenModalOpens([&](QWidget* modal) {
        EXPECT_NE(modal, modeless);
        listsWhileModal = rig.VisibleLists();
        QTest::mouseClick(rig.Button(modal, "cmdClose"), Qt::LeftButton);
    });
    QTest::mouseClick(rig.Button(&rig.window, "cmdHighscores"), Qt::LeftButton);
    EXPECT_EQ(listsWhileModal, 1);
    EXPECT_EQ(ModalDepth(), 0);
    EXPECT_EQ(rig.VisibleLists(), 0);
    EXPECT_TRUE(rig.window.isEnabled());
}

// Closing the main window ends the program at once, whatever of these windows is open.
TEST(WindowKeeper, ExitEndsAtOnceWithAnyOfTheseWindowsOpen) {
    const auto exitWhenModalOpens = [](KeeperRig& rig) { WhenModalOpens([&rig](QWidget*) { rig.window.close(); }); };
    const struct {
        const char* way;
        // Opens the window with an exit set to come as soon as the window is up, and checks
        // what only this way can show.
        std::function<void(KeeperRig&)> openAndExit;
    } cases[] = {
        {"modal list during a game",
         [&](KeeperRig& rig) {
             rig.host.At(100, [&] {
                 exitWhenModalOpens(rig);
                 QTest::keyClick(rig.window.findChild<QWidget*>(QStringLiteral("picGrid")), Qt::Key_H);
             });
             rig.PlayWithF2();
             EXPECT_EQ(rig.host.Now(), 100U) << "the game went no further";
             EXPECT_EQ(rig.window.CurrentGame().GameFrameDepth(), 0);
         }},
        {"Reset question",
         [&](KeeperRig& rig) {
             WhenModalOpens([&](QWidget* list) {
                 exitWhenModalOpens(rig);
                 QTest::mouseClick(rig.Button(list, "cmdReset"), Qt::LeftButton);
             });
             QTest::mouseClick(rig.Button(&rig.window, "cmdHighscores"), Qt::LeftButton);
         }},
        {"empty-name message",
         [&](KeeperRig& rig) {
             rig.PlayGameEndingWith(1000);
             ASSERT_EQ(rig.Keeper().OpenDialogs().size(), 1U);
             exitWhenModalOpens(rig);
             rig.Answer(rig.Keeper().OpenDialogs().front(), QString());
             EXPECT_EQ(rig.VisibleLists(), 0) << "no list after the program began to end";
         }},
    };
    for (const auto& c : cases) {
        KeeperRig rig;
        rig.tables.HighscoreTable.StoreHighscore("Ann", {1, 900});
        c.openAndExit(rig);
        EXPECT_FALSE(rig.window.isVisible()) << c.way;
        EXPECT_EQ(ModalDepth(), 0) << c.way;
        EXPECT_EQ(rig.tables.HighscoreTable.Entry(1), (HighscoreEntry{"Ann", 900})) << c.way;
    }
}

}  // namespace
}  // namespace lumivorne
