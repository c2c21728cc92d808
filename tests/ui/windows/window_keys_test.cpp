// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_keys.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "support/recording_fakes.h"
#include "ui/message_answer.h"
#include "ui/windows/about_window.h"
#include "ui/windows/controls_window.h"
#include "ui/windows/highscores_window.h"
#include "ui/windows/how_to_play_window.h"
#include "ui/windows/new_highscore_dialog.h"
#include "ui/windows/speed_levels_window.h"

namespace lumivorne {
namespace {

using testing::AnswerNextMessage;
using testing::SeenMessage;

// One secondary window of each kind, on its own, with the table holding one entry.
struct KeysRig {
    // Builds exactly one of six windows, chosen by its object name, after storing Ann at rank 1;
    // the dialog claims rank 1 with {1, 500}, so accepting it with a typed name replaces Ann
    // there.
    explicit KeysRig(const std::string& name) {
        table.StoreHighscore("Ann", {1, 90});
        if (name == "frmDialog")
            window = std::make_unique<NewHighscoreDialog>(table, audio, HighscoreClaim{1, 500}, nullptr);
        if (name == "frmHighscores") window = std::make_unique<HighscoresWindow>(table, audio, nullptr);
        if (name == "frmAdjustSpeedLevels") window = std::make_unique<SpeedLevelsWindow>(speeds, nullptr);
        if (name == "frmAbout") window = std::make_unique<AboutWindow>(audio, nullptr);
        if (name == "frmHowToPlay") window = std::make_unique<HowToPlayWindow>(nullptr);
        if (name == "frmControls") window = std::make_unique<ControlsWindow>(nullptr);
        window->show();
        // Keys are sent only once the window is active, so its focus widget is the control the
        // test focused.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The key goes where the player's keys go: to the control with the focus.
    void Press(Qt::Key key) {
        // Falls back to the window itself when no child holds the focus.
        QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window.get(), key);
    }
    template <typename T>
    T* Find(const char* name) {
        // Searches all descendants by object name and yields null when none matches, which lets
        // tests fill text boxes only in windows that have them.
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    HighscoreTable table;
    // Records each sound effect played, so an empty list means no button acted.
    testing::RecordingAudio audio;
    Speeds speeds;
    // Holds the window as a QDialog so all six kinds share one owner.
    std::unique_ptr<QDialog> window;
};

// A fresh rig per window keeps one case's table, sounds and visibility from leaking into the next.
TEST(WindowKeys, EscapeClosesNoneOfTheWindows) {
    for (const std::string name :
         {"frmDialog", "frmHighscores", "frmAdjustSpeedLevels", "frmAbout", "frmHowToPlay", "frmControls"}) {
        KeysRig rig(name);
        rig.Press(Qt::Key_Escape);
        EXPECT_TRUE(rig.window->isVisible()) << name;
        EXPECT_TRUE(rig.audio.effects.empty()) << name;
        EXPECT_EQ(rig.table.Entry(1).Name, "Ann") << name;
    }
}

// Each case focuses one control, presses Return, then checks visibility, the message shown, the
// sounds, rank 1 and the first speed period; for example, cmdEdit_Speeds with 640 typed shows the
// update message and sets Period(0) to 640.
TEST(WindowKeys, EnterPressesTheFocusedButtonAndNothingInATextBox) {
    const QString resetQuestion = QStringLiteral("Are you sure you wish to clear all Highscores?");
    const QString updated = QStringLiteral("Speed value has been updated successfully!");
    const QString defaults = QStringLiteral("All speed values have been reset back to their default values.");
    const struct {
        const char* window;
        const char* focus;
        bool closes;
        QString message;
        std::vector<Effect> effects;
        const char* best;  // the name at rank 1 afterwards
    } cases[] = {
        {"frmDialog", "cmdContinue", true, {}, {Effect::Click}, "Bob"},
        {"frmDialog", "cmdCancel", true, {}, {Effect::Click}, "Ann"},
        {"frmHighscores", "cmdReset", false, resetQuestion, {}, "Ann"},
        {"frmHighscores", "cmdClose", true, {}, {Effect::Click}, "Ann"},
        {"frmAdjustSpeedLevels", "cmdEdit_Speeds", false, updated, {}, "Ann"},
        {"frmAdjustSpeedLevels", "cmdSetDefaults_Speeds", false, defaults, {}, "Ann"},
        {"frmAdjustSpeedLevels", "txtSpeedValue", false, {}, {}, "Ann"},
    };
    for (const auto& c : cases) {
        KeysRig rig(c.window);
        if (auto* name = rig.Find<QLineEdit>("txtHighscoreName")) name->setText(QStringLiteral("Bob"));
        if (auto* value = rig.Find<QLineEdit>("txtSpeedValue")) value->setText(QStringLiteral("640"));
        rig.Find<QWidget>(c.focus)->setFocus();
        SeenMessage seen;
        QPointer<QTimer> watch =
            AnswerNextMessage(seen, c.message == resetQuestion ? QMessageBox::No : QMessageBox::Ok);
        rig.Press(Qt::Key_Return);
        // The QPointer is null once the timer is gone, and deleting null does nothing, so an
        // unused answer timer cannot fire in a later case.
        delete watch.data();
        const std::string where = std::string(c.window) + " " + c.focus;
        EXPECT_EQ(rig.window->isVisible(), !c.closes) << where;
        EXPECT_EQ(seen.text, c.message) << where;
        EXPECT_EQ(rig.audio.effects, c.effects) << where;
        EXPECT_EQ(rig.table.Entry(1).Name, c.best) << where;
        // Only the Edit button stores the typed 640; every other case must leave 800.
        EXPECT_EQ(rig.speeds.Period(0), c.message == updated ? 640 : 800) << where;
    }
}

// Arrow, letter, Home and F5 keys on a focused button must not act, show a message, play a sound
// or change the table.
TEST(WindowKeys, NoOtherKeyPressesTheFocusedButton) {
    const struct {
        const char* window;
        const char* focus;
    } cases[] = {
        {"frmDialog", "cmdContinue"},
        {"frmHighscores", "cmdReset"},
        {"frmHighscores", "cmdClose"},
        {"frmAdjustSpeedLevels", "cmdEdit_Speeds"},
    };
    for (const auto& c : cases) {
        for (const Qt::Key key :
             {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_A, Qt::Key_Home, Qt::Key_F5}) {
            KeysRig rig(c.window);
            if (auto* name = rig.Find<QLineEdit>("txtHighscoreName")) name->setText(QStringLiteral("Bob"));
            rig.Find<QWidget>(c.focus)->setFocus();
            SeenMessage seen;
            // Answers No to any message, so an unexpected reset prompt would not also clear the
            // table.
            QPointer<QTimer> watch = AnswerNextMessage(seen, QMessageBox::No);
            rig.Press(key);
            delete watch.data();
            const std::string where =
                std::string(c.window) + " " + c.focus + " " + QKeySequence(key).toString().toStdString();
            EXPECT_TRUE(rig.window->isVisible()) << where;
            EXPECT_TRUE(seen.text.isEmpty()) << where;
            EXPECT_TRUE(rig.audio.effects.empty()) << where;
            EXPECT_EQ(rig.table.Entry(1).Name, "Ann") << where;
        }
    }
}

}  // namespace
}  // namespace lumivorne
