// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/highscores_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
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

// The colour of every label in the top row; rows 1 to 9 are black.
const QColor kGreen(0, 128, 0);

// Builds a HighscoreTable, then opens the real window over it, with a RecordingAudio that collects
// each effect the window plays. Font substitutes are installed first, so the window's fonts are
// resolved the same way on each machine.
struct ListRig {
    explicit ListRig(std::initializer_list<std::pair<const char*, std::int32_t>> entries = {}) {
        InstallFontSubstitutes();
        for (const auto& [name, score] : entries) Store(name, score);
    }
    void Store(const std::string& name, std::int32_t score) {
        // Each entry goes in at the rank the table itself computes for its score, so entries may
        // be stored in any order.
        table.StoreHighscore(name, HighscoreClaim{static_cast<std::int16_t>(table.RankForScore(score)), score});
    }
    HighscoresWindow& Open() {
        // A window with no parent; a second Open replaces and deletes the first.
        window = std::make_unique<HighscoresWindow>(table, audio, nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }
    QLabel* Label(const QString& name) { return window->findChild<QLabel*>(name); }
    // Row labels are numbered from 0, while the rank shown beside them starts at 1.
    QString Name(int index) { return Label(QStringLiteral("lblNames(%1)").arg(index))->text(); }
    QString ScoreText(int index) { return Label(QStringLiteral("lblScore(%1)").arg(index))->text(); }
    QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(QString::fromLatin1(name)); }

    HighscoreTable table;
    RecordingAudio audio;
    std::unique_ptr<HighscoresWindow> window;
};

TEST(HighscoresWindow, LaysOutTheListAsDesigned) {
    ListRig rig({{"Ann", 30}, {"Bob", 20}});
    HighscoresWindow& window = rig.Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Highscores"));
    // Equal minimum and maximum sizes pin the window at 357 by 252.
    EXPECT_EQ(window.size(), QSize(357, 252));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint) << "no close box";
    EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    const struct {
        const char* name;
        QString text;
        // Header labels are numbered against their left-to-right order: (2) stands at x 16, (1) at
        // 64 and (0) at 248, matching the columns below.
        QPoint at;
    } headers[] = {{"lblHighscores(2)", "Pos.", {16, 16}},
                   {"lblHighscores(1)", "Name:", {64, 16}},
                   {"lblHighscores(0)", "Score:", {248, 16}}};
    for (const auto& header : headers) {
        QLabel* label = rig.Label(QString::fromLatin1(header.name));
        ASSERT_NE(label, nullptr) << header.name;
        EXPECT_EQ(label->text(), header.text);
        EXPECT_EQ(label->pos(), header.at);
        EXPECT_TRUE(label->font().underline() && label->font().bold()) << header.name;
    }
    // Ten rows, each 16 pixels below the last: row 0 at y 40, row 9 at y 184. The name column
    // starts at 64 and the score column at 248.
    for (int i = 0; i < 10; ++i) {
        const int y = 40 + 16 * i;
        const QColor colour = i == 0 ? kGreen : QColor(Qt::black);
        QLabel* position = rig.Label(QStringLiteral("lblPosition(%1)").arg(i));
        QLabel* name = rig.Label(QStringLiteral("lblNames(%1)").arg(i));
        QLabel* score = rig.Label(QStringLiteral("lblScore(%1)").arg(i));
        ASSERT_TRUE(position && name && score) << i;
        // Two digits, zero-padded, then a dot: row 0 shows "01.", row 9 shows "10.".
        EXPECT_EQ(position->text(), QStringLiteral("%1.").arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(position->geometry(), QRect(16, y, 15, 14));
        EXPECT_EQ(name->geometry(), QRect(64, y, 185, 17));
        EXPECT_EQ(score->geometry(), QRect(248, y, 89, 17));
        for (QLabel* label : {position, name, score})
            EXPECT_EQ(label->palette().color(QPalette::WindowText), colour) << i;
    }
    EXPECT_EQ(rig.Button("cmdReset")->geometry(), QRect(16, 216, 89, 25));
    EXPECT_EQ(rig.Button("cmdClose")->geometry(), QRect(256, 216, 89, 25));
    EXPECT_EQ(rig.Button("cmdReset")->text(), QStringLiteral("Reset"));
    EXPECT_EQ(rig.Button("cmdClose")->text(), QStringLiteral("Close"));
    EXPECT_EQ(rig.Button("cmdClose")->font().family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(rig.Button("cmdClose")->isDefault());
}

TEST(HighscoresWindow, ShowsTheTableAsItStandsWhenItOpens) {
    // US English groups thousands with commas, so 1234560 shows as "1,234,560"; the guard restores
    // the previous default locale at scope end.
    const testing::ScopedLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        std::initializer_list<std::pair<const char*, std::int32_t>> entries;
        std::vector<QString> names, scores;
        bool resetEnabled;
    } cases[] = {
        {{}, std::vector<QString>(10, "-"), std::vector<QString>(10, ""), false},
        {{{"Ann", 1234560}, {"Bob", 900}},
         {"Ann", "Bob", "-", "-", "-", "-", "-", "-", "-", "-"},
         {"1,234,560", "900", "", "", "", "", "", "", "", ""},
         true},
    };
    // A fresh rig per case: an empty table shows "-" and blank scores in every row with Reset
    // disabled, while two entries fill rows 0 and 1 only.
    for (const auto& c : cases) {
        ListRig rig(c.entries);
        rig.Open();
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(rig.Name(i), c.names[i]) << i;
            EXPECT_EQ(rig.ScoreText(i), c.scores[i]) << i;
        }
        EXPECT_EQ(rig.Button("cmdReset")->isEnabled(), c.resetEnabled);
    }
}

TEST(HighscoresWindow, ResetAsksAndClearsOnlyOnYes) {
    const struct {
        QMessageBox::StandardButton answer;
        bool cleared;
    } cases[] = {{QMessageBox::Yes, true}, {QMessageBox::No, false}};
    for (const auto& c : cases) {
        ListRig rig({{"Ann", 30}, {"Bob", 20}});
        rig.Open();
        SeenMessage answer;
        // Records the next message box's title, text, icon and buttons in answer, and replies to
        // it with the case's button.
        AnswerNextMessage(answer, c.answer);
        QTest::mouseClick(rig.Button("cmdReset"), Qt::LeftButton);
        EXPECT_EQ(answer.title, QStringLiteral("Lumivorne"));
        EXPECT_EQ(answer.text, QStringLiteral("Are you sure you wish to clear all Highscores?"));
        EXPECT_EQ(answer.icon, QMessageBox::Question);
        EXPECT_EQ(answer.buttons, QMessageBox::Yes | QMessageBox::No);
        // After Yes, each row shows "-" and a score of "0", even row 9, which showed a blank score
        // before the reset.
        EXPECT_EQ(rig.Name(0), c.cleared ? QStringLiteral("-") : QStringLiteral("Ann"));
        EXPECT_EQ(rig.ScoreText(1), c.cleared ? QStringLiteral("0") : QStringLiteral("20"));
        EXPECT_EQ(rig.ScoreText(9), c.cleared ? QStringLiteral("0") : QString());
        // Entry is counted from 1: Entry(1) is Ann's 30 in the top row.
        EXPECT_EQ(rig.table.Entry(1).Score, c.cleared ? 0 : 30);
        // Reset is expected disabled after either answer.
        EXPECT_FALSE(rig.Button("cmdReset")->isEnabled());
        EXPECT_TRUE(rig.audio.effects.empty()) << "Reset makes no sound";
    }
}

// Once the table is cleared, a score stored behind the window's back must not appear when the
// window is activated again: the rows keep what they showed after the reset.
TEST(HighscoresWindow, ComingBackToTheWindowKeepsWhatItShows) {
    ListRig rig({{"Ann", 30}});
    HighscoresWindow& window = rig.Open();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    SeenMessage answer;
    AnswerNextMessage(answer, QMessageBox::Yes);
    QTest::mouseClick(rig.Button("cmdReset"), Qt::LeftButton);
    QCoreApplication::processEvents();  // the list takes the keys back from its question
    rig.Store("Cy", 50);                // a later game stored meanwhile
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(rig.Name(0), QStringLiteral("-"));
    EXPECT_EQ(rig.ScoreText(0), QStringLiteral("0"));
}

// Scores 1000 down to 994 put the seven names in rows 0 to 6 in the order typed; the 300-letter
// name, with score 1, takes row 7.
TEST(HighscoresWindow, NamesShowAsTypedAndLongOnesStayClearOfTheScores) {
    const std::string asTyped[] = {"<b>x</b>", "&amp;", "<img src=\"a.png\">", "Zoë", "山田太郎", "שלום", "🎉 Ann"};
    ListRig rig;
    std::int32_t score = 1000;
    for (const std::string& name : asTyped) rig.Store(name, score--);
    const std::string longName(300, 'W');
    rig.Store(longName, 1);
    rig.Open();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rig.Name(i), QString::fromStdString(asTyped[i])) << i;
        // Plain text, so markup and entities appear literally instead of being rendered.
        EXPECT_EQ(rig.Label(QStringLiteral("lblNames(%1)").arg(i))->textFormat(), Qt::PlainText);
    }
    QLabel* shown = rig.Label(QStringLiteral("lblNames(7)"));
    // The label shows the long name cut short and ending in an ellipsis, while the table still
    // holds all 300 letters in Entry(8), the same row.
    EXPECT_TRUE(shown->text().endsWith(QChar(0x2026))) << shown->text().toStdString();
    // Drawn from x 64, the shortened text must end before x 248, where the score column begins.
    EXPECT_LT(64 + shown->fontMetrics().horizontalAdvance(shown->text()), 248);
    EXPECT_EQ(rig.table.Entry(8).Name, longName);
}

TEST(HighscoresWindow, WithResetFocusedOnlyResetShowsAFrameAndEnterPressesIt) {
    ListRig rig({{"Ann", 30}});
    rig.Open();
    QPushButton* reset = rig.Button("cmdReset");
    QPushButton* close = rig.Button("cmdClose");
    EXPECT_TRUE(close->isDefault()) << "Close starts with the default button's frame";
    // Focusing Reset by Tab takes the default frame from Close, so only one button looks as if
    // Enter would press it.
    reset->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(close->isDefault()) << "Close keeps no frame beside Reset's";
    SeenMessage seen;
    AnswerNextMessage(seen, QMessageBox::No);
    QTest::keyClick(reset, Qt::Key_Return);
    EXPECT_EQ(seen.text, QStringLiteral("Are you sure you wish to clear all Highscores?"));
    EXPECT_FALSE(reset->isEnabled());
}

// The lowest row with text in it, on the window's own picture: where the text stands.
int Baseline(const QImage& image, const QRect& place) {
    const qreal dpr = image.devicePixelRatio();
    // Scans from the label's bottom device row upward, each row left to right, and returns the
    // first row with a dark pixel. For a label at y 40 and 14 high on a screen with device pixel
    // ratio 2, the scan starts at row 107.
    for (int y = static_cast<int>((place.bottom() + 1) * dpr) - 1; y >= place.top() * dpr; --y) {
        for (int x = static_cast<int>(place.left() * dpr); x < (place.right() + 1) * dpr; ++x) {
            if (image.pixelColor(x, y).lightness() < 128) return y;
        }
    }
    // No dark pixel anywhere in the label's area.
    return -1;
}

// Position, name and score are separate labels; their lowest inked rows must match in rows 0 and
// 1.
TEST(HighscoresWindow, PositionNameAndScoreOfARowStandOnOneLine) {
    // Digits and letters without descenders end on the baseline.
    ListRig rig({{"Ann", 30}, {"Bob", 20}});
    rig.Open();
    const QImage image = rig.window->grab().toImage();
    for (int row : {0, 1}) {
        // The position label's baseline is the reference; -1 would mean it drew nothing.
        const int position = Baseline(image, rig.Label(QStringLiteral("lblPosition(%1)").arg(row))->geometry());
        EXPECT_NE(position, -1) << row;
        for (const char* label : {"lblNames(%1)", "lblScore(%1)"}) {
            EXPECT_EQ(Baseline(image, rig.Label(QString::fromLatin1(label).arg(row))->geometry()), position)
                << label << row;
        }
    }
}

TEST(HighscoresWindow, CloseAndEnterCloseWithAClick) {
    const struct {
        const char* way;
        std::function<void(ListRig&)> close;
    } cases[] = {
        {"click", [](ListRig& rig) { QTest::mouseClick(rig.Button("cmdClose"), Qt::LeftButton); }},
        // Close is the default button: Enter from a control that takes no Enter of its own.
        {"enter", [](ListRig& rig) { QTest::keyClick(rig.Label(QStringLiteral("lblNames(0)")), Qt::Key_Return); }},
    };
    // Both ways must hide the window, play exactly one Click and leave the table untouched.
    for (const auto& c : cases) {
        ListRig rig({{"Ann", 30}});
        HighscoresWindow& window = rig.Open();
        c.close(rig);
        EXPECT_FALSE(window.isVisible()) << c.way;
        EXPECT_EQ(rig.audio.effects, std::vector<Effect>{Effect::Click}) << c.way;
        EXPECT_EQ(rig.table.Entry(1).Name, "Ann");
    }
}

}  // namespace
}  // namespace lumivorne
