// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/new_highscore_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "support/recording_fakes.h"
#include "ui/message_answer.h"
#include "ui/widgets/fonts.h"

namespace lumivorne {
namespace {

using testing::AnswerNextMessage;
using testing::RecordingAudio;
using testing::SeenMessage;

struct DialogRig {
    explicit DialogRig(HighscoreClaim claim = {1, 500}) {
        InstallFontSubstitutes();
        dialog = std::make_unique<NewHighscoreDialog>(table, audio, claim, nullptr);
        // The spy is made before show, so any highscoresWanted sent from then on is counted.
        wanted = std::make_unique<QSignalSpy>(dialog.get(), &NewHighscoreDialog::highscoresWanted);
        dialog->show();
        dialog->activateWindow();
        // The focus checks need an active window, because in an inactive window hasFocus reports
        // false.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    template <typename T>
    T* Find(const char* name) {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* NameBox() { return Find<QLineEdit>("txtHighscoreName"); }
    // setText replaces the whole text at once, without sending key events.
    void Type(const QString& name) { NameBox()->setText(name); }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

    // table and audio are declared before dialog, so they are built before it and destroyed after
    // it, which keeps them alive for as long as the dialog.
    HighscoreTable table;
    RecordingAudio audio;
    std::unique_ptr<NewHighscoreDialog> dialog;
    std::unique_ptr<QSignalSpy> wanted;
};

TEST(NewHighscoreDialog, LaysOutThePromptWithTheFocusInTheNameBox) {
    DialogRig rig;
    NewHighscoreDialog& dialog = *rig.dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Highscore!"));
    EXPECT_EQ(dialog.size(), QSize(357, 164));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const struct {
        const char* name;
        QRect place;
        QString text;
    } controls[] = {
        {"lblTitle", {16, 24, 321, 25}, "CoNGRaTuLATIONS #1!"},
        {"lblPrompt",
         {16, 48, 321, 33},
         "You have achieved a new highscore! Please enter your name in below to be added to the 'elite' list:"},
        {"cmdCancel", {72, 120, 105, 25}, "No, Thanks!"},
        {"cmdContinue", {184, 120, 105, 25}, "Continue"},
    };
    for (const auto& c : controls) {
        QWidget* control = rig.Find<QWidget>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.place) << c.name;
        EXPECT_EQ(control->property("text").toString(), c.text) << c.name;
    }
    EXPECT_EQ(rig.Find<QLabel>("lblTitle")->font().family(), QString::fromLatin1(kCaptionFamily));
    EXPECT_EQ(rig.NameBox()->geometry(), QRect(16, 80, 321, 21));
    EXPECT_TRUE(rig.NameBox()->text().isEmpty());
    EXPECT_TRUE(rig.NameBox()->hasFocus());
    // Tab goes from the name box to Continue and then to Cancel, which is the reverse of the
    // buttons' left-to-right order.
    EXPECT_EQ(rig.NameBox()->nextInFocusChain(), rig.Find<QWidget>("cmdContinue"));
    EXPECT_EQ(rig.Find<QWidget>("cmdContinue")->nextInFocusChain(), rig.Find<QWidget>("cmdCancel"));
    for (const char* button : {"cmdCancel", "cmdContinue"})
        EXPECT_FALSE(rig.Find<QPushButton>(button)->isDefault()) << button;
    // Enter in the name box answers nothing.
    rig.Type(QStringLiteral("Ann"));
    QTest::keyClick(rig.NameBox(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(rig.wanted->count(), 0);
}

TEST(NewHighscoreDialog, TheTitleNamesTheRankReached) {
    for (const auto& [rank, title] : {std::pair{3, "CoNGRaTuLATIONS #3!"}, std::pair{10, "CoNGRaTuLATIONS #10!"}}) {
        // The rank is cast to std::int16_t to build the claim. Rank 10 shows as "#10" with no
        // padding.
        DialogRig rig({static_cast<std::int16_t>(rank), 40});
        EXPECT_EQ(rig.Find<QLabel>("lblTitle")->text(), QString::fromLatin1(title));
    }
}

TEST(NewHighscoreDialog, ContinueStoresTheTrimmedNameWithTheClaimedScore) {
    const std::string longName(2000, 'x');
    const struct {
        QString typed;
        std::string stored;
    } cases[] = {{"  Ann  ", "Ann"},
                 {"<b>x</b> &amp;", "<b>x</b> &amp;"},
                 {"\u5C71\u7530 Zo\u00EB", "山田 Zoë"},
                 {QString::fromStdString(longName), longName}};
    for (const auto& c : cases) {
        DialogRig rig({1, 500});
        // With "Old" already stored at 900, the claim of 500 lands at entry 2 even though it
        // claims rank 1. The stored place follows the score, while the old entry stays first.
        rig.table.StoreHighscore("Old", {1, 900});
        // Blanks around the name are trimmed, markup and entities are stored as literal text,
        // non-Latin letters are stored in UTF-8, and a 2000-character name is kept whole.
        rig.Type(c.typed);
        rig.Click("cmdContinue");
        EXPECT_EQ(rig.table.Entry(2), (HighscoreEntry{c.stored, 500}));
        EXPECT_EQ(rig.table.Entry(1).Name, "Old");
        EXPECT_EQ(rig.audio.effects, std::vector<Effect>{Effect::Click});
        EXPECT_FALSE(rig.dialog->isVisible());
        EXPECT_EQ(rig.wanted->count(), 1);
    }
}

TEST(NewHighscoreDialog, AnEmptyNameIsRefusedWithAMessageAndNothingElse) {
    for (const QString& typed : {QString(), QStringLiteral("   ")}) {
        DialogRig rig;
        rig.Type(typed);
        SeenMessage seen;
        // The answer is arranged before the click, so the message box the click raises is answered
        // and its contents are recorded in seen.
        AnswerNextMessage(seen);
        rig.Click("cmdContinue");
        EXPECT_EQ(seen.title, QStringLiteral("Lumivorne"));
        EXPECT_EQ(seen.text, QStringLiteral("You will need to enter a name before you continue."));
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok);
        EXPECT_TRUE(rig.dialog->isVisible());
        // The box keeps exactly what was typed; even the blank-only text is not trimmed there.
        EXPECT_EQ(rig.NameBox()->text(), typed);
        EXPECT_EQ(rig.table.Entry(1), HighscoreEntry{});
        EXPECT_TRUE(rig.audio.effects.empty());
        EXPECT_EQ(rig.wanted->count(), 0);
    }
}

TEST(NewHighscoreDialog, DecliningStoresNothing) {
    const struct {
        const char* way;
        std::function<void(DialogRig&)> decline;
        bool listWanted;
        std::vector<Effect> effects;
    } cases[] = {{"No, Thanks!", [](DialogRig& rig) { rig.Click("cmdCancel"); }, true, {Effect::Click}},
                 {"close box", [](DialogRig& rig) { rig.dialog->close(); }, false, {}}};
    for (const auto& c : cases) {
        DialogRig rig;
        rig.Type(QStringLiteral("Ann"));
        c.decline(rig);
        EXPECT_FALSE(rig.dialog->isVisible()) << c.way;
        EXPECT_EQ(rig.wanted->count(), c.listWanted ? 1 : 0) << c.way;
        EXPECT_EQ(rig.audio.effects, c.effects) << c.way;
        EXPECT_EQ(rig.table.Entry(1), HighscoreEntry{}) << c.way;
    }
}

}  // namespace
}  // namespace lumivorne
