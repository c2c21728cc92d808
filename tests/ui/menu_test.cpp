// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>
#include <functional>
#include <memory>

#include "build_info.h"
#include "ui/message_answer.h"
#include "ui/window_rig.h"
#include "ui/windows/donation.h"
#include "ui/windows/highscores_window.h"

namespace lumivorne {
namespace {

using testing::AnswerNextMessage;
using testing::SeenMessage;
using testing::WhenModalOpens;
using testing::WindowRig;

// Any nonzero value counts as set, so a flag holding 1 or -1 reads as true alike.
bool IsSet(Flag flag) { return flag != 0; }

// The menu bar is walked in display order, one row per top-level menu followed by one row per
// entry of that menu, and compared row by row with the table below. Item captions must match
// exactly, including trailing spaces such as those in "&New Game          ".
TEST(Menus, TheMenuBarHoldsEveryItemWithItsCaptionAccessKeyShortcutAndCheckMark) {
    enum Kind { Menu, Item, Line, Check };
    // Rows built from the live menus leave name and caption null and carry only kind and shortcut.
    // Names and captions are read straight from the matching action in the second loop.
    const struct Row {
        Kind kind;
        const char* name;
        const char* caption;
        // An empty sequence means no shortcut. A top-level menu's own action is expected to have
        // none.
        QKeySequence shortcut;
    } expected[] = {
        {Menu, "mnuGame", "&Game", {}},
        {Item, "mnuNewGame", "&New Game          ", Qt::Key_F2},
        {Item, "mnuPause", "&Pause", Qt::Key_F3},
        {Line, "mnuGameLine1", "", {}},
        {Item, "mnuHighscores", "&Highscores", {}},
        {Line, "mnuGameLine2", "", {}},
        {Item, "mnuQuit", "&Exit", {}},
        {Menu, "mnuOptions", "&Options", {}},
        {Check, "mnuMusicOn", "Music On", {}},
        {Check, "mnuSoundOn", "Sound On", {}},
        {Line, "mnuOptionsLine1", "", {}},
        {Item, "mnuAdjustSpeedLevels", "Adjust Speed Levels  ", Qt::Key_F11},
        {Menu, "mnuHelp", "&Help", {}},
        {Item, "mnuHowToPlay", "&How To Play   ", Qt::Key_F1},
        {Item, "mnuControls", "&Controls", Qt::Key_F12},
        {Line, "mnuHelpLine1", "", {}},
        {Item, "mnuAbout", "&About  ", {}},
        {Line, "mnuHelpLine2", "", {}},
        {Item, "mnuDonate", "Make a Donation", {}},
    };
    WindowRig rig;
    std::vector<Row> seen;
    std::vector<QAction*> actions;
    // Every top-level action's menu() is dereferenced, so each menu-bar entry must carry a menu.
    for (QAction* top : rig.window.menuBar()->actions()) {
        seen.push_back({Menu, nullptr, nullptr, top->shortcut()});
        actions.push_back(top);
        for (QAction* item : top->menu()->actions()) {
            const Kind kind = item->isSeparator() ? Line : item->isCheckable() ? Check : Item;
            seen.push_back({kind, nullptr, nullptr, item->shortcut()});
            actions.push_back(item);
        }
    }
    // Stopping here when the counts differ keeps expected[i] and actions[i] in range below.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Row& row = expected[i];
        QAction* action = actions[i];
        // For a top-level row the name is on the QMenu itself, not on the menu-bar action that
        // opens it.
        const QString name = row.kind == Menu ? action->menu()->objectName() : action->objectName();
        // The row is reported by its position, since the name is the very thing that may be wrong.
        EXPECT_EQ(name, QString::fromLatin1(row.name)) << i;
        EXPECT_EQ(seen[i].kind, row.kind) << row.name;
        // Separators have no caption to compare.
        if (row.kind != Line) {
            EXPECT_EQ(action->text(), QString::fromLatin1(row.caption)) << row.name;
        }
        EXPECT_EQ(seen[i].shortcut, row.shortcut) << row.name;
        // Both Music On and Sound On start checked; the Options test relies on this when its first
        // click turns them off.
        if (row.kind == Check) {
            EXPECT_TRUE(action->isChecked()) << row.name << " is checked from the start";
        }
    }
}

// Every way of opening a window from the main window, and the window it opens.
struct WindowCommand {
    // Labels the way of opening in failure messages.
    const char* how;
    // The object name the opened window must have.
    const char* window;
    // Performs the command on a given rig.
    std::function<void(WindowRig&)> give;
};

// There are nine ways to open five windows, and both pause tests use this list. Highscores and
// About open only from the menu. Controls also opens with F12 and with a click on its picture.
std::vector<WindowCommand> WindowCommands() {
    // The name is a string literal, so capturing the pointer by value keeps it valid for as long
    // as the list lives.
    auto menu = [](const char* name) { return [name](WindowRig& rig) { rig.Action(name)->trigger(); }; };
    // Keys go to the play field, which is where the main window takes its shortcuts in these
    // tests.
    auto key = [](Qt::Key key) { return [key](WindowRig& rig) { QTest::keyClick(rig.Field(), key); }; };
    return {
        {"Highscores menu", "frmHighscores", menu("mnuHighscores")},
        {"Adjust Speed Levels menu", "frmAdjustSpeedLevels", menu("mnuAdjustSpeedLevels")},
        {"F11", "frmAdjustSpeedLevels", key(Qt::Key_F11)},
        {"How To Play menu", "frmHowToPlay", menu("mnuHowToPlay")},
        {"F1", "frmHowToPlay", key(Qt::Key_F1)},
        {"Controls menu", "frmControls", menu("mnuControls")},
        {"F12", "frmControls", key(Qt::Key_F12)},
        {"click on the key picture", "frmControls",
         [](WindowRig& rig) { QTest::mouseClick(rig.Child("imgControls"), Qt::LeftButton); }},
        {"About menu", "frmAbout", menu("mnuAbout")},
    };
}

// While a command's window is open the main window refuses keys, clicks and its menus but looks
// exactly as it did; minimising the window does not end its modality.
TEST(Menus, AnOpenWindowLeavesTheMainWindowLookingAsBeforeButTakingNoInput) {
    for (const char* command :
         {"mnuHighscores", "mnuAdjustSpeedLevels", "mnuHowToPlay", "mnuControls", "mnuAbout", "mnuDonate"}) {
        // Outlives the rig: the check below may come late when the window stops being modal early.
        auto modalAfterMinimising = std::make_shared<int>(-1);
        WindowRig rig;
        const QImage before = rig.window.grab().toImage();
        QImage during;
        bool menuOpened = false;
        // Each input below is aimed at the main window while the modal window is up, and each must
        // be refused.
        WhenModalOpens([&, modalAfterMinimising](QWidget* modal) {
            during = rig.window.grab().toImage();
            QTest::keyClick(rig.Field(), Qt::Key_F2);
            QTest::mouseClick(rig.Child("cmdHighscores"), Qt::LeftButton);
            QMenuBar* bar = rig.window.menuBar();
            // The click lands on the centre of the first menu title, which would open the Game
            // menu if the bar accepted input.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
            // Any open popup here means the menu bar took the click.
            menuOpened = QApplication::activePopupWidget() != nullptr;
            modal->showMinimized();
            QTimer::singleShot(50, modal, [modal, modalAfterMinimising] {
                *modalAfterMinimising = ModalDepth();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    box->button(QMessageBox::No)->click();
                } else {
                    modal->close();
                }
            });
        });
        // The checks that follow read values the watch wrote while the window was open.
        rig.Action(command)->trigger();
        EXPECT_EQ(during, before) << command << ": the main window keeps its look";
        EXPECT_FALSE(menuOpened) << command;
        // A depth of 0 means the F2 sent during modality started no game frame.
        EXPECT_EQ(rig.window.CurrentGame().GameFrameDepth(), 0) << command << ": F2 started no game";
        EXPECT_TRUE(rig.audio.effects.empty()) << command << ": the Highscores button did not click";
        EXPECT_EQ(*modalAfterMinimising, 1) << command << ": still modal after minimising";
        // Once the window has closed, no modal window remains.
        EXPECT_EQ(ModalDepth(), 0) << command;
    }
}

// Clicked in the Options menu opened from the menu bar: each item switches its part of the audio
// and its check mark. The pointer moves to the menu's title and then to the item, as a player's
// does: Qt 6.8 takes a click on a menu where the pointer was when the menu opened as no choice,
// and QTest's clicks alone do not move the pointer.
TEST(Menus, MusicOnAndSoundOnSwitchTheirAudioAndCheckMark) {
    for (const std::string name : {"mnuMusicOn", "mnuSoundOn"}) {
        WindowRig rig;
        QAction* item = rig.Action(name.c_str());
        auto* options = rig.window.findChild<QMenu*>(QStringLiteral("mnuOptions"));
        QMenuBar* bar = rig.window.menuBar();
        // The title point is computed once and reused for both clicks.
        const QPoint title = bar->actionGeometry(options->menuAction()).center();
        // The first click unchecks the item that starts checked, and the second checks it again.
        for (const bool on : {false, true}) {
            QTest::mouseMove(bar, title);
            QTest::mouseClick(bar, Qt::LeftButton, {}, title);
            // The item's geometry is only meaningful once the popup is exposed.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
            QTest::mouseMove(options, options->actionGeometry(item).center());
            QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(item).center());
            EXPECT_EQ(item->isChecked(), on) << name;
            EXPECT_EQ(name == "mnuMusicOn" ? rig.audio.MusicOn() : rig.audio.SoundOn(), on) << name;
            // Only one switch changes per round, so at least one of music and sound is always on.
            EXPECT_TRUE(rig.audio.MusicOn() || rig.audio.SoundOn()) << name << ": the other one stays on";
            // The Highscores button's click is heard only with the sound on.
            WhenModalOpens([](QWidget* list) { list->close(); });
            QTest::mouseClick(rig.Child("cmdHighscores"), Qt::LeftButton);
            // Example: with Sound On just switched off, the click makes no sound, so 0 effects are
            // expected; every other round expects exactly 1.
            EXPECT_EQ(rig.audio.effects.size(), name == "mnuSoundOn" && !on ? 0U : 1U) << name;
            // Cleared so that the next round counts only its own click.
            rig.audio.effects.clear();
        }
    }
}

// A snapshot of the main window's state at the moment a modal window opened.
struct WhatTheWindowSaw {
    QString window;
    bool paused = false;
    bool noticeShown = false;
};

// Closes the next modal window after noting what the player saw when it opened.
void NoteAndClose(WindowRig& rig, WhatTheWindowSaw& saw) {
    // The rig and the record are captured by reference, so both must outlive the modal window.
    WhenModalOpens([&rig, &saw](QWidget* window) {
        // The pause flag and the visibility of the pause notice are both read before the window
        // closes.
        saw = {window->objectName(), IsSet(rig.window.CurrentGame().State().Paused),
               rig.Child("lblPaused")->isVisible()};
        window->close();
    });
}

// At host time 100 a game started with F2 is running when the command is given. At 3000 the state
// is read and closing the window ends PlayWithF2.
TEST(Menus, AWindowCommandPausesARunningGameFirstAndLeavesItPaused) {
    for (const WindowCommand& command : WindowCommands()) {
        WindowRig rig;
        WhatTheWindowSaw saw;
        bool pausedAfter = false;
        rig.host.At(100, [&] {
            NoteAndClose(rig, saw);
            command.give(rig);
        });
        rig.host.At(3000, [&] {
            pausedAfter = IsSet(rig.window.CurrentGame().State().Paused) && rig.Child("lblPaused")->isVisible();
            rig.window.close();
        });
        rig.PlayWithF2();
        EXPECT_EQ(saw.window, QString::fromLatin1(command.window)) << command.how;
        EXPECT_TRUE(saw.paused && saw.noticeShown) << command.how << ": paused before the window opened";
        EXPECT_TRUE(pausedAfter) << command.how << ": still paused after it closed";
    }
}

// With no F2 the command runs with no game in progress, so nothing is paused and GameOver stays
// set.
TEST(Menus, AWindowCommandBeforeTheFirstGameOpensWithoutAPause) {
    for (const WindowCommand& command : WindowCommands()) {
        WindowRig rig;
        WhatTheWindowSaw saw;
        NoteAndClose(rig, saw);
        command.give(rig);
        EXPECT_EQ(saw.window, QString::fromLatin1(command.window)) << command.how;
        EXPECT_FALSE(saw.paused || saw.noticeShown) << command.how;
        EXPECT_TRUE(IsSet(rig.window.CurrentGame().State().GameOver)) << command.how << ": no game was started";
    }
}

// The states where the commands must still work, each met once.
TEST(Menus, CommandsWorkInTheHardStates) {
    // Each script must end with the main window closed and no modal window open; the loop checks
    // both before it runs the case's own check.
    const struct {
        const char* what;
        std::function<void(WindowRig&)> script;
        std::function<void(WindowRig&)> check;
    } cases[] = {
        {"a window command during a clearing hold pauses, opens, and the resolution completes after it closes",
         [](WindowRig& rig) {
             rig.SetPiece(4);  // three purple gems: a column that clears as it lands
             rig.At(10, Qt::Key_End);
             rig.host.At(200, [&rig] {
                 ASSERT_TRUE(IsSet(rig.window.CurrentGame().State().Clearing));
                 WhenModalOpens([&rig](QWidget* window) {
                     EXPECT_TRUE(IsSet(rig.window.CurrentGame().State().Paused));
                     window->close();
                 });
                 rig.Press(Qt::Key_F1);
             });
             rig.host.At(2000, [&rig] { rig.window.close(); });
             rig.PlayWithF2();
         },
         [](WindowRig& rig) {
             const GameState& state = rig.window.CurrentGame().State();
             // One clear of three gems gives a combo count of 1 and 30 points.
             EXPECT_EQ(state.ComboCount, 1);
             EXPECT_EQ(state.Score, 30);
             EXPECT_FALSE(IsSet(state.Clearing));
             // Column 2, rows 11 to 13, is where the dropped column landed and cleared.
             for (int y = 11; y <= 13; ++y) EXPECT_EQ(state.Grid[2][y], 0) << "row " << y << " was cleared";
             // The clock reached 2000, so play resumed after F1's window closed instead of ending.
             EXPECT_EQ(rig.host.Now(), 2000U);
         }},
        {"F2 starts a game while the highscore list is open without modality",
         [](WindowRig& rig) {
             rig.window.Keeper().ShowHighscores(false);
             QWidget* list = rig.window.Keeper().OpenHighscores();
             ASSERT_TRUE(QTest::qWaitForWindowActive(list));
             rig.host.At(100, [&rig] { rig.window.close(); });
             // F2 is sent to the list window itself, not to the main window.
             QTest::keyClick(list, Qt::Key_F2);
         },
         [](WindowRig& rig) {
             EXPECT_EQ(rig.audio.gameMusicStarts, 1);
             // The game ran on the virtual clock until the close scheduled at 100.
             EXPECT_EQ(rig.host.Now(), 100U) << "the game ran until the window closed";
         }},
        {"Exit from a window's close box with About open during a game ends at once",
         [](WindowRig& rig) {
             rig.host.At(100, [&rig] {
                 // The main window is closed from inside the About window's watch; a clock still
                 // at 100 shows nothing ran afterwards.
                 WhenModalOpens([&rig](QWidget*) { rig.window.close(); });
                 rig.Action("mnuAbout")->trigger();
             });
             rig.PlayWithF2();
         },
         [](WindowRig& rig) {
             EXPECT_EQ(rig.host.Now(), 100U);
             EXPECT_EQ(rig.window.CurrentGame().GameFrameDepth(), 0);
         }},
        {"Exit from the menu with the donation question open during a pause ends at once",
         [](WindowRig& rig) {
             // P at time 50 pauses the game before the donation question opens at 100.
             rig.At(50, Qt::Key_P);
             rig.host.At(100, [&rig] {
                 WhenModalOpens([&rig](QWidget*) { rig.Action("mnuQuit")->trigger(); });
                 rig.Action("mnuDonate")->trigger();
             });
             rig.PlayWithF2();
         },
         [](WindowRig& rig) {
             EXPECT_EQ(rig.host.Now(), 100U);
             EXPECT_EQ(rig.window.CurrentGame().GameFrameDepth(), 0);
         }},
    };
    for (const auto& c : cases) {
        // Every failure in this iteration is labelled with the case's description.
        SCOPED_TRACE(c.what);
        WindowRig rig;
        c.script(rig);
        EXPECT_FALSE(rig.window.isVisible());
        EXPECT_EQ(ModalDepth(), 0);
        c.check(rig);
    }
}

// Stands in for the browser: notes every address it is asked to open.
class Browser : public QObject {
    Q_OBJECT
public:
    // Every https address opened through QDesktopServices reaches Open instead of a browser. The
    // name "Open" must name the invokable method below, and the destructor removes the handler
    // again.
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    // Fully encoded so that the text compares equal to DonationUrl()'s own encoding.
    Q_INVOKABLE void Open(const QUrl& url) { opened.push_back(url.toString(QUrl::FullyEncoded)); }

    QStringList opened;
};

TEST(Menus, TheDonationAddressCarriesItsParametersInOrder) {
    // The recipient and the title are percent-encoded as they appear in the query, so the fixed
    // parameter order can be compared as one string.
    const QString recipient =
        QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(build::kDonationRecipient)));
    const QString title = QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(build::kDonationTitle)));
    EXPECT_EQ(DonationUrl().toString(QUrl::FullyEncoded),
              QStringLiteral("https://%1/cgi-bin/webscr?cmd=_xclick&business=%2&item_name=%3&no_shipping=1&cn=Comments"
                             "&tax=0&currency_code=AUD&lc=AU&bn=PP-DonationsBF&charset=UTF-8")
                  .arg(QString::fromUtf8(build::kDonationHost), recipient, title));
    // The default recipient must end in ".example".
    EXPECT_TRUE(QString::fromUtf8(build::kDonationRecipient).endsWith(QStringLiteral(".example")))
        << "the default recipient reaches no real account";
}

TEST(Menus, DonateAsksFirstAndOpensThePageOnlyOnYesWithoutPausing) {
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        WindowRig rig;
        Browser browser;
        SeenMessage seen;
        // Starts true so that the test fails if the scheduled check never runs.
        bool paused = true;
        rig.host.At(100, [&] {
            AnswerNextMessage(seen, answer);
            rig.Action("mnuDonate")->trigger();
            // Either the pause flag or a visible pause notice counts as a pause.
            paused = IsSet(rig.window.CurrentGame().State().Paused) || rig.Child("lblPaused")->isVisible();
            rig.window.close();
        });
        rig.PlayWithF2();
        // seen is filled by AnswerNextMessage when the box opens.
        EXPECT_EQ(seen.title, QStringLiteral("Lumivorne"));
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(
            seen.text,
            QStringLiteral("We provide hours of free entertainment, and any donation you make at good will would be "
                           "greatly appreciated!\r\nWould you like to be redirected to our PayPal website where you "
                           "can choose a donation amount?"));
        EXPECT_FALSE(paused);
        // Yes opens exactly one address, the donation URL; No opens none.
        EXPECT_EQ(browser.opened,
                  answer == QMessageBox::Yes ? QStringList{DonationUrl().toString(QUrl::FullyEncoded)} : QStringList{})
            << (answer == QMessageBox::Yes ? "Yes" : "No");
    }
}

}  // namespace
}  // namespace lumivorne

#include "menu_test.moc"
