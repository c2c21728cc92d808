// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/speed_levels_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/message_answer.h"
#include "ui/window_rig.h"

namespace lumivorne {
namespace {

using testing::AnswerNextMessage;
using testing::SeenMessage;

// Messages are compared with these texts exactly, so their wording must stay as written here.
const QString kUpdated = QStringLiteral("Speed value has been updated successfully!");
const QString kReset = QStringLiteral("All speed values have been reset back to their default values.");
const QString kError =
    QStringLiteral("An error has occured! Make sure you only enter numbers, not letters or any other characters.");

// The step periods every run starts with, level 0 to 18.
constexpr int kDefaultPeriods[19] = {800, 750, 700, 650, 600, 550, 500, 450, 400, 350,
                                     300, 250, 225, 200, 175, 150, 120, 100, 70};

struct EditorRig {
    EditorRig() {
        // The window is shown and the rig waits until it is active, so the focus checks in the
        // tests can hold.
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QComboBox* Levels() { return window.findChild<QComboBox*>(QStringLiteral("cmbLevel")); }
    QLineEdit* Box() { return window.findChild<QLineEdit*>(QStringLiteral("txtSpeedValue")); }
    QPushButton* Button(const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The answer is arranged before the click, so the message box the click raises is answered and
    // recorded, and the click returns.
    SeenMessage Click(const char* button) {
        SeenMessage seen;
        AnswerNextMessage(seen);
        QTest::mouseClick(Button(button), Qt::LeftButton);
        return seen;
    }
    void Type(const QString& text) {
        // The box is cleared, then keyClicks types one character at a time, as a player would.
        // setText would not do this.
        Box()->clear();
        QTest::keyClicks(Box(), text);
    }
    void Pick(int level) { testing::PickFromList(Levels(), level); }

    // Made first, so the window reads its numbers in it.
    testing::ScopedLocale english{QLocale::English, QLocale::UnitedStates};
    // speeds is declared after the locale and before window, so it exists when the window is built
    // from it.
    Speeds speeds;
    SpeedLevelsWindow window{speeds, nullptr};
};

TEST(SpeedLevelsWindow, OpensAtLevelZeroWithItsValueTheListFocusedAndTheControlsInOrder) {
    EditorRig rig;
    EXPECT_EQ(rig.window.windowTitle(), QStringLiteral("Adjust Speed Levels"));
    EXPECT_EQ(rig.window.size(), QSize(357, 154));
    EXPECT_EQ(rig.window.minimumSize(), rig.window.maximumSize());
    ASSERT_EQ(rig.Levels()->count(), 19);
    EXPECT_EQ(rig.Levels()->itemText(0), QStringLiteral("Level 0"));
    EXPECT_EQ(rig.Levels()->itemText(18), QStringLiteral("Level 18"));
    EXPECT_FALSE(rig.Levels()->isEditable());
    EXPECT_EQ(rig.Levels()->currentText(), QStringLiteral("Level 0"));
    EXPECT_EQ(rig.Box()->text(), QStringLiteral("800"));
    EXPECT_TRUE(rig.Levels()->hasFocus());
    // The Tab order is list, box, Edit, then Set Defaults, although Set Defaults stands on the
    // left at x = 16 and Edit on the right at x = 248.
    const QWidget* order[] = {rig.Levels(), rig.Box(), rig.Button("cmdEdit_Speeds"),
                              rig.Button("cmdSetDefaults_Speeds")};
    for (const QWidget* focused : order) {
        EXPECT_EQ(QApplication::focusWidget(), focused);
        // Each step first checks which control has focus, then sends Tab to it so focus moves on
        // to the next one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const struct {
        const char* name;
        QRect place;
    } controls[] = {{"cmbLevel", {16, 56, 209, 22}},
                    {"txtSpeedValue", {248, 56, 97, 21}},
                    {"cmdSetDefaults_Speeds", {16, 112, 97, 25}},
                    {"cmdEdit_Speeds", {248, 112, 97, 25}}};
    for (const auto& c : controls)
        EXPECT_EQ(rig.window.findChild<QWidget*>(QString::fromLatin1(c.name))->geometry(), c.place) << c.name;
    // Edit is neither default nor autoDefault, so Return in the box does not accept the value.
    EXPECT_FALSE(rig.Button("cmdEdit_Speeds")->isDefault());
    EXPECT_FALSE(rig.Button("cmdEdit_Speeds")->autoDefault());
}

TEST(SpeedLevelsWindow, TheLevelListShowsItsFocusFrameFromTheStartAsAfterTab) {
    EditorRig rig;
    // The list is rendered before any key is pressed. It is compared with the image taken after
    // four Tabs have brought focus round to it again, so the focus frame must already be drawn at
    // opening.
    const QImage opened = rig.Levels()->grab().toImage();
    // Once round the four controls and back to the list, by keyboard.
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(rig.Levels()->hasFocus());
    EXPECT_EQ(rig.Levels()->grab().toImage(), opened);
}

TEST(SpeedLevelsWindow, AcceptStoresAConvertedValueOrReportsTheTextAndChangesNothing) {
    const struct {
        const char* typed;
        QMessageBox::Icon icon;
        // The message is a reference to one of the file's constant strings, so each case compares
        // against the same text the test expects.
        const QString& message;
        int stored;
    } cases[] = {
        {" 640 ", QMessageBox::Information, kUpdated, 640}, {"12.5", QMessageBox::Information, kUpdated, 12},
        {"-40", QMessageBox::Information, kUpdated, -40},   {"", QMessageBox::Critical, kError, 750},
        {"fast", QMessageBox::Critical, kError, 750},       {"32768", QMessageBox::Critical, kError, 750},
    };
    for (const auto& c : cases) {
        EditorRig rig;
        rig.Pick(1);
        rig.Type(QString::fromLatin1(c.typed));
        const SeenMessage seen = rig.Click("cmdEdit_Speeds");
        EXPECT_EQ(seen.title, QStringLiteral("Lumivorne")) << c.typed;
        EXPECT_EQ(seen.text, c.message) << c.typed;
        EXPECT_EQ(seen.icon, c.icon) << c.typed;
        EXPECT_EQ(seen.buttons, QMessageBox::Ok) << c.typed;
        EXPECT_EQ(rig.speeds.Period(1), c.stored) << c.typed;
        // Level 0 is checked to show that accepting a value changes only the picked level.
        EXPECT_EQ(rig.speeds.Period(0), 800) << c.typed;
        EXPECT_EQ(rig.Box()->text(), QString::fromLatin1(c.typed)) << "the box keeps the text as typed";
        EXPECT_TRUE(rig.window.isVisible());
    }
}

// The window itself, not only its reading of numbers, follows the player's locale.
TEST(SpeedLevelsWindow, AcceptReadsADecimalCommaInALocaleThatWritesOne) {
    const struct {
        const char* typed;
        int stored;
    } cases[] = {{"12,5", 12}, {"13,5", 14}, {"-7", -7}};
    for (const auto& c : cases) {
        EditorRig rig;
        // The German locale is set after the rig is built, while English was in force when the
        // window was made. So the decimal comma must be read at the moment Accept is pressed; a
        // half still goes to the even neighbour, so "13,5" gives 14.
        const testing::ScopedLocale german(QLocale::German, QLocale::Germany);
        rig.Pick(2);
        rig.Type(QString::fromLatin1(c.typed));
        const SeenMessage seen = rig.Click("cmdEdit_Speeds");
        EXPECT_EQ(seen.text, kUpdated) << c.typed;
        EXPECT_EQ(rig.speeds.Period(2), c.stored) << c.typed;
    }
}

TEST(SpeedLevelsWindow, EveryPickShowsTheLevelsValueTheLevelAlreadySelectedIncluded) {
    EditorRig rig;
    // Setting the period directly does not refresh the box. Only picking level 3, even when it is
    // already selected, shows 333 and drops the 5 that was typed.
    rig.speeds.SetPeriod(3, 333);
    rig.Type(QStringLiteral("5"));
    rig.Pick(3);
    EXPECT_EQ(rig.Box()->text(), QStringLiteral("333")) << "an edit that was not accepted goes";
    rig.Type(QStringLiteral("5"));
    rig.Pick(3);
    EXPECT_EQ(rig.Box()->text(), QStringLiteral("333")) << "picking the same level again";
    rig.Click("cmdSetDefaults_Speeds");
    EXPECT_EQ(rig.Box()->text(), QStringLiteral("333"));
    rig.Pick(3);
    // Set Defaults leaves the box showing 333, and only a new pick shows level 3's default of 650.
    EXPECT_EQ(rig.Box()->text(), QStringLiteral("650")) << "the same level after Set Defaults";
    EXPECT_EQ(rig.speeds.Period(0), 800);
}

TEST(SpeedLevelsWindow, SetDefaultsRestoresEveryLevelAndLeavesTheBoxAsItWas) {
    EditorRig rig;
    // Every level gets a different negative value from −1 to −19, so any level Set Defaults missed
    // would show up.
    for (int level = 0; level < 19; ++level) rig.speeds.SetPeriod(level, static_cast<std::int16_t>(-1 - level));
    rig.Pick(5);
    rig.Type(QStringLiteral("typed"));
    const SeenMessage seen = rig.Click("cmdSetDefaults_Speeds");
    EXPECT_EQ(seen.text, kReset);
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(rig.Box()->text(), QStringLiteral("typed"));
    // The loop runs downward from level 18, so its first pick differs from the level 5 already
    // selected.
    for (int level = 18; level >= 0; --level) {
        rig.Pick(level);
        EXPECT_EQ(rig.Box()->text(), QString::number(kDefaultPeriods[level])) << "level " << level;
    }
}

// Through the main window's command, as the player opens it.
TEST(SpeedLevelsWindow, ReopensAtLevelZeroShowingTheStoredValue) {
    testing::WindowRig rig;
    QString firstLevel, firstValue, secondLevel, secondValue;
    testing::WhenModalOpens([&](QWidget* editor) {
        auto* levels = editor->findChild<QComboBox*>(QStringLiteral("cmbLevel"));
        auto* box = editor->findChild<QLineEdit*>(QStringLiteral("txtSpeedValue"));
        // 640 is accepted for level 0, the level the editor opens at. Picking level 7 then shows
        // its default of 450.
        box->setText(QStringLiteral("640"));
        SeenMessage seen;
        AnswerNextMessage(seen);
        editor->findChild<QPushButton*>(QStringLiteral("cmdEdit_Speeds"))->click();
        testing::PickFromList(levels, 7);
        firstLevel = levels->currentText();
        firstValue = box->text();
        editor->close();
    });
    // The first opening comes from F11 on the game field and the second from the menu. Each
    // handler is set before the opening it answers.
    QTest::keyClick(rig.Field(), Qt::Key_F11);
    testing::WhenModalOpens([&](QWidget* editor) {
        secondLevel = editor->findChild<QComboBox*>(QStringLiteral("cmbLevel"))->currentText();
        secondValue = editor->findChild<QLineEdit*>(QStringLiteral("txtSpeedValue"))->text();
        editor->close();
    });
    rig.Action("mnuAdjustSpeedLevels")->trigger();
    EXPECT_EQ(firstLevel, QStringLiteral("Level 7"));
    EXPECT_EQ(firstValue, QStringLiteral("450"));
    EXPECT_EQ(secondLevel, QStringLiteral("Level 0"));
    EXPECT_EQ(secondValue, QStringLiteral("640"));
    // The value survives closing the window: it is kept in the main window's speeds, and on
    // reopening the editor starts at level 0 and shows 640.
    EXPECT_EQ(rig.tables.Speeds.Period(0), 640);
}

}  // namespace
}  // namespace lumivorne
