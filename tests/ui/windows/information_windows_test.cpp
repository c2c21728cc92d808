// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <cstdlib>
#include <vector>

#include "ui/art/artwork.h"
#include "ui/window_rig.h"
#include "ui/windows/version_line.h"

namespace lumivorne {
namespace {

using testing::Near;
using testing::WhenModalOpens;
using testing::WindowRig;

// Each case pairs a version with the exact line expected from it. A revision below 10 gains a
// leading zero (1 gives "01" and 0 gives "00"). A revision of 10 or more prints as it is, and 123
// keeps all three digits, so two digits is a minimum width and never a cut.
TEST(InformationWindows, TheVersionLineWritesASmallRevisionWithTwoDigits) {
    const struct {
        int major, minor, revision;
        const char* line;
    } cases[] = {{1, 0, 1, "Version 1.0.01"},  {1, 0, 9, "Version 1.0.09"},   {1, 0, 10, "Version 1.0.10"},
                 {1, 0, 12, "Version 1.0.12"}, {2, 13, 0, "Version 2.13.00"}, {1, 0, 123, "Version 1.0.123"}};
    for (const auto& c : cases) EXPECT_EQ(VersionLine(c.major, c.minor, c.revision), QString::fromLatin1(c.line));
}

// Opens a window with a menu command and hands it to look, which may close it.
void OpenAndLook(WindowRig& rig, const char* command, const std::function<void(QWidget*)>& look) {
    WhenModalOpens([&look](QWidget* window) {
        look(window);
        window->close();
    });
    // Action finds the main window's menu action by object name. Triggering it opens the window
    // just as the menu command would.
    rig.Action(command)->trigger();
}

QColor TextColour(QWidget* window, const char* label) {
    // The named label must exist, because the result of findChild is used without a check. The
    // colour read is the one the label's palette gives for its text.
    return window->findChild<QLabel*>(QString::fromLatin1(label))->palette().color(QPalette::WindowText);
}

TEST(InformationWindows, AboutIsABorderlessBlackBoxWithAWhiteFrameNameNoticeAndVersion) {
    WindowRig rig;
    OpenAndLook(rig, "mnuAbout", [](QWidget* about) {
        EXPECT_EQ(about->objectName(), QStringLiteral("frmAbout"));
        EXPECT_TRUE(about->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(about->windowType(), Qt::Tool) << "stays over the main window and out of the task bar";
        EXPECT_EQ(about->size(), QSize(322, 129));
        EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("LuMIvoRNE."));
        EXPECT_EQ(TextColour(about, "Label2"), QColor(255, 255, 0));
        const QLabel* notice = about->findChild<QLabel*>(QStringLiteral("Label1"));
        EXPECT_TRUE(notice->text().contains(QStringLiteral("Lumivorne")));
        EXPECT_TRUE(notice->text().contains(QStringLiteral("GNU GPL, version 3 or later")))
            << "names the game's licence";
        // heightForWidth at the label's current width gives the height its wrapped text needs. If
        // that is no more than the real height, no line of the notice is cut off.
        EXPECT_LE(notice->heightForWidth(notice->width()), notice->height()) << "the notice fits its two lines";
        // This is the same form VersionLine gives for 1, 0, 1 in the first test.
        EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.0.01"));
        for (const auto& [name, place] :
             {std::pair{"Label2", QRect(16, 22, 289, 26)}, std::pair{"Label1", QRect(16, 51, 286, 31)},
              std::pair{"lblVersion", QRect(16, 90, 286, 15)}}) {
            // The label's name is streamed into the failure message, so a wrong geometry says
            // which label it was.
            EXPECT_EQ(about->findChild<QLabel*>(QString::fromLatin1(name))->geometry(), place) << name;
        }
        // grab renders the window off screen. On a high-density screen the image is larger by
        // devicePixelRatio, so at scales logical coordinates before reading. At a ratio of 2, the
        // logical point (160, 127) is read at (320, 254).
        const QImage image = about->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        auto at = [&](int x, int y) { return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr)); };
        // The frame: two pixels wide from (1, 1), the outermost row and column black.
        for (const auto& [point, colour] :
             {std::pair{QPoint(0, 0), QColor(Qt::black)}, std::pair{QPoint(1, 1), QColor(Qt::white)},
              std::pair{QPoint(2, 60), QColor(Qt::white)}, std::pair{QPoint(3, 60), QColor(Qt::black)},
              std::pair{QPoint(321, 128), QColor(Qt::white)}, std::pair{QPoint(319, 60), QColor(Qt::black)},
              std::pair{QPoint(160, 127), QColor(Qt::white)}, std::pair{QPoint(160, 125), QColor(Qt::black)}}) {
            // Each side of the frame is probed with a white pixel on it and a black pixel beside
            // it. The left side is checked at columns 1 to 3 and the bottom at rows 125 and 127.
            // On the right and bottom the white reaches the last pixel (321, 128), while on the
            // left and top one black pixel lies outside the frame.
            EXPECT_EQ(at(point.x(), point.y()), colour) << point.x() << "," << point.y();
        }
    });
}

// The rows of the picture with text in them, as runs [first, last], inside the white frame.
std::vector<std::pair<int, int>> TextRows(const QImage& image) {
    std::vector<std::pair<int, int>> runs;
    // Only rows 3 to 126 and columns 4 to 317 are scanned, which keeps the white frame out of
    // every run.
    for (int y = 3; y < 127; ++y) {
        bool ink = false;
        // A row counts as text as soon as one pixel has lightness above 60. The loop condition
        // stops the inner scan at that first pixel.
        for (int x = 4; x < 318 && !ink; ++x) ink = image.pixelColor(x, y).lightness() > 60;
        if (!ink) continue;
        // A text row extends the last run only when it directly follows that run's last row;
        // otherwise it starts a new run. Ink in rows 20 to 22 and in row 30 gives the runs [20,
        // 22] and [30, 30].
        if (!runs.empty() && runs.back().second == y - 1) {
            runs.back().second = y;
        } else {
            runs.emplace_back(y, y);
        }
    }
    return runs;
}

TEST(InformationWindows, AboutsTextsStandAsOneBlockInTheMiddleOfTheFrame) {
    WindowRig rig;
    OpenAndLook(rig, "mnuAbout", [](QWidget* about) {
        const auto runs = TextRows(about->grab().toImage());
        // The name, the notice's two lines, the version.
        ASSERT_EQ(runs.size(), 4U);
        // The assertion above leaves the lambda when the count is not four, so runs[1] below
        // always exists. above counts the empty rows from row 3 to the first text, and below
        // counts them from the last text to row 126. Text from row 20 to row 105 gives 17 above
        // and 21 below, a difference of 4, which fails the limit of 2.
        const int above = runs.front().first - 3;
        const int below = 126 - runs.back().second;
        EXPECT_LE(std::abs(above - below), 2) << above << " empty above, " << below << " below";
        // This is the number of empty rows between the name's last row and the notice's first row,
        // with both ends excluded. The runs [22, 40] and [47, 60] give 47 − 40 − 1 = 6.
        EXPECT_GE(runs[1].first - runs[0].second - 1, 6) << "the name stands apart from its notice";
    });
}

// Each case builds its own rig, so the recorded sounds and the window's state never carry over
// from one case to the next.
TEST(InformationWindows, AClickAnywhereOnAboutClosesItWithAClick) {
    const struct {
        const char* how;
        std::function<void(QWidget*)> close;
        std::vector<Effect> effects;
    } cases[] = {
        {"click on the notice",
         [](QWidget* about) { QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton); },
         {Effect::Click}},
        {"click on the frame",
         [](QWidget* about) { QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(2, 2)); },
         {Effect::Click}},
    };
    for (const auto& c : cases) {
        WindowRig rig;
        QPointer<QWidget> about;
        WhenModalOpens([&](QWidget* window) {
            about = window;
            c.close(window);
        });
        rig.Action("mnuAbout")->trigger();
        EXPECT_TRUE(about.isNull() || !about->isVisible()) << c.how;
        EXPECT_EQ(rig.audio.effects, c.effects) << c.how;
    }
}

TEST(InformationWindows, HowToPlayShowsItsTextsAndTwoExamplesInPlainGems) {
    WindowRig rig;
    OpenAndLook(rig, "mnuHowToPlay", [](QWidget* page) {
        EXPECT_EQ(page->windowTitle(), QStringLiteral("How to Play"));
        EXPECT_EQ(page->windowType(), Qt::Tool);
        EXPECT_EQ(page->size(), QSize(357, 322));
        // Equal minimum and maximum sizes mean the page has a fixed size and cannot be resized.
        EXPECT_EQ(page->minimumSize(), page->maximumSize());
        EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("Label1"))->text().contains(QStringLiteral("Lumivorne")));
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                  QStringLiteral(
                      "All \"complete blocks\" need to have at least three (3) colours matching up, and have to be "
                      "in either straight or diagonal position. Once the three circle/blocks line up, they will "
                      "disappear, and all blocks above it will move down."));
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                  QStringLiteral(
                      "Once the page fills up with blocks and reaches the top, the game will be over, and you will "
                      "be prompted to record your highscore. Use \"Spacebar\" to change the blocks around. Here is "
                      "another example of a complete block (in a diagonal line-up):"));
        // Colours: 1 red, 3 yellow, 4 purple, 5 green, 6 orange; 0 an empty cell.
        const struct {
            const char* name;
            QRect place;
            int gems[3][3];
        } pictures[] = {{"Picture1", {16, 96, 96, 96}, {{6, 6, 5}, {3, 5, 1}, {4, 4, 4}}},
                        {"Picture2", {240, 208, 96, 96}, {{6, 0, 3}, {6, 3, 5}, {3, 6, 1}}}};
        // Each picture is 96 by 96 pixels, a 3 by 3 grid of 32-pixel cells, and gems is indexed as
        // [row][column].
        for (const auto& picture : pictures) {
            QWidget* shown = page->findChild<QWidget*>(QString::fromLatin1(picture.name));
            EXPECT_EQ(shown->geometry(), picture.place) << picture.name;
            const QImage image = shown->grab().toImage();
            const qreal dpr = image.devicePixelRatio();
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    const int colour = picture.gems[row][column];
                    // This samples the centre of each cell: column c and row r are read at (32c +
                    // 16, 32r + 16) in logical pixels, scaled by the image's ratio. Row 2, column
                    // 1 is read at (48, 80).
                    const QColor centre = image.pixelColor(static_cast<int>((32 * column + 16) * dpr),
                                                           static_cast<int>((32 * row + 16) * dpr));
                    // A 0 expects the black background; any other number expects GemColour of that
                    // number. The sample is compared with Near rather than for exact equality.
                    const QColor expected = colour == 0 ? QColor(Qt::black) : art::GemColour(colour);
                    EXPECT_TRUE(Near(centre, expected)) << picture.name << " row " << row << " column " << column;
                }
            }
            // The corner pixel lies outside every gem's centre, so black there shows the gems are
            // drawn on black. Physical (0, 0) needs no scaling.
            EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black)) << picture.name << ": gems on black";
        }
    });
}

TEST(InformationWindows, ControlsListsTheKeysInTheirColoursAndPlaces) {
    // The standard colour is read from the application palette, so plain labels must keep the
    // default text colour and not carry a colour of their own.
    const QColor standard = QApplication::palette().color(QPalette::WindowText);
    const QColor gameKey(192, 0, 0), moreKey(0, 128, 0), shortcut(192, 64, 0);
    const struct {
        const char* text;
        QPoint at;
        QColor colour;
        bool heading;
    } lines[] = {
        {"Standard Controls:", {16, 16}, standard, true},
        {"Shortcuts:", {224, 16}, standard, true},
        {"Down Arrow", {16, 40}, gameKey, false},
        {"= Move Faster", {96, 40}, standard, false},
        {"F1", {224, 40}, shortcut, false},
        {"= How to Play", {256, 40}, standard, false},
        {"Left Arrow", {16, 56}, gameKey, false},
        {"= Move Left", {96, 56}, standard, false},
        {"F2", {224, 56}, shortcut, false},
        {"= New Game", {256, 56}, standard, false},
        {"Right Arrow", {16, 72}, gameKey, false},
        {"= Move Right", {96, 72}, standard, false},
        {"F11", {224, 72}, shortcut, false},
        {"= Adjust Speed", {256, 72}, standard, false},
        {"Spacebar", {16, 88}, gameKey, false},
        {"= Toggle Column", {96, 88}, standard, false},
        {"F12", {224, 88}, shortcut, false},
        {"= Controls", {256, 88}, standard, false},
        {"Additional Controls:", {16, 120}, standard, true},
        {"\"End\"", {16, 144}, moreKey, false},
        {"= Drop", {96, 144}, standard, false},
        {"\"P\"", {16, 160}, moreKey, false},
        {"= Pause", {96, 160}, standard, false},
        {"\"H\"", {16, 176}, moreKey, false},
        {"= Highscores", {96, 176}, standard, false},
    };
    WindowRig rig;
    OpenAndLook(rig, "mnuControls", [&](QWidget* page) {
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Controls"));
        EXPECT_EQ(page->windowType(), Qt::Tool);
        EXPECT_EQ(page->size(), QSize(357, 209));
        const QList<QLabel*> labels = page->findChildren<QLabel*>();
        // findChildren returns every QLabel below the page. Matching the table's count means the
        // page has no labels beyond those listed.
        EXPECT_EQ(labels.size(), static_cast<qsizetype>(std::size(lines)));
        for (const auto& line : lines) {
            // Labels are matched by their text, not their object name. Every text in the table is
            // different, so each line finds exactly one label.
            const auto found = std::find_if(labels.begin(), labels.end(),
                                            [&](QLabel* l) { return l->text() == QString::fromLatin1(line.text); });
            // The assertion ends the lambda when a text is missing, so found is never dereferenced
            // at the end of the list.
            ASSERT_NE(found, labels.end()) << line.text;
            QLabel* label = *found;
            EXPECT_EQ(label->pos(), line.at) << line.text;
            EXPECT_EQ(label->palette().color(QPalette::WindowText), line.colour) << line.text;
            // Underline must match the heading flag both ways: headings are underlined and no
            // other line is.
            EXPECT_EQ(label->font().underline(), line.heading) << line.text;
            // A width smaller than the size hint would clip the label's text.
            EXPECT_GE(label->width(), label->sizeHint().width()) << line.text << " shows whole";
        }
    });
}

}  // namespace
}  // namespace lumivorne
