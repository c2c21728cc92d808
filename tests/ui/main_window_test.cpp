// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"
#include "ui/play_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "core/key_codes.h"
#include "support/game_position.h"
#include "ui/art/artwork.h"
#include "ui/widgets/buffered_surface.h"
#include "ui/window_rig.h"

namespace lumivorne {
namespace {

using testing::Near;
using testing::WindowRig;

TEST(MainWindow, LaysOutItsControlsWhereThePlayerExpectsThem) {
    WindowRig rig;
    EXPECT_EQ(rig.window.windowTitle(), QStringLiteral("Lumivorne"));
    // The central widget has a fixed logical size of 400 by 511.
    EXPECT_EQ(rig.window.centralWidget()->size(), QSize(400, 511));
    EXPECT_EQ(rig.window.minimumSize(), rig.window.maximumSize()) << "the window cannot be resized";
    const struct {
        const char* name;
        QRect place;
    } controls[] = {
        {"picGrid", {22, 32, 192, 448}},        {"picNext", {352, 150, 32, 96}},
        {"Image3", {232, 128, 153, 12}},        {"imgControls", {228, 272, 160, 137}},
        {"cmdHighscores", {248, 432, 129, 25}}, {"cmdToggleCircles", {248, 464, 129, 25}},
        {"shpNotice", {24, 202, 149, 33}},
    };
    // ASSERT_NE ends the test at a missing control, before geometry() would be called through a
    // null pointer.
    for (const auto& c : controls) {
        QWidget* control = rig.Child(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.place) << c.name;
    }
    for (const auto& [name, at] :
         {std::pair{"lblGeneral(1)", QPoint(240, 32)}, std::pair{"lblGeneral(3)", QPoint(240, 56)},
          std::pair{"lblGeneral(0)", QPoint(240, 96)}, std::pair{"lblGeneral(2)", QPoint(240, 184)}}) {
        EXPECT_EQ(rig.Label(name)->pos(), at) << name;
    }
    for (const char* counter : {"lblLevel", "lblCombos", "lblScore"}) {
        EXPECT_EQ(rig.Label(counter)->text(), QStringLiteral("0")) << counter;
        // right() is inclusive, so adding 1 gives the right edge; all three counters end at x 380,
        // right-aligned.
        EXPECT_EQ(rig.Label(counter)->geometry().right() + 1, 380) << counter;
    }
    EXPECT_EQ(rig.Label("lblGeneral(2)")->width(), 100);
    EXPECT_TRUE(rig.Field()->hasFocus());
    EXPECT_FALSE(rig.Child("cmdToggleCircles")->isEnabled());
    for (const char* notice : {"shpNotice", "lblPaused", "lblGameover"})
        EXPECT_FALSE(rig.Child(notice)->isVisible()) << notice;
    // The trailing spaces are part of the menu text the window sets.
    EXPECT_EQ(rig.Action("mnuNewGame")->text(), QStringLiteral("&New Game          "));
    EXPECT_EQ(rig.Action("mnuNewGame")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(rig.Action("mnuPause")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(rig.Action("mnuQuit")->text(), QStringLiteral("&Exit"));
}

TEST(MainWindow, DrawsEveryGemColourAndTheClearedHighlightInItsCell) {
    WindowRig rig;
    rig.UsePlainSet();
    Grid grid{};
    // Colour c goes into cell (c - 1, 13), one gem per column in the same row.
    for (int colour = 1; colour <= kColours; ++colour) grid[colour - 1][13] = static_cast<std::int16_t>(colour);
    rig.window.Panel().DrawGrid(grid, Piece{});
    for (int colour = 1; colour <= kColours; ++colour) {
        EXPECT_TRUE(Near(rig.CellCentre(colour - 1, 13), art::GemColour(colour))) << colour;
    }
    // An empty cell shows the page's exact black.
    EXPECT_EQ(rig.CellCentre(0, 0), QColor(Qt::black));
    // Only cell (2, 13) turns white; its neighbour (1, 13) keeps colour 2.
    rig.window.Panel().DrawClearedCell(2, 13, 3);
    EXPECT_EQ(rig.CellCentre(2, 13), QColor(Qt::white));
    EXPECT_TRUE(Near(rig.CellCentre(1, 13), art::GemColour(2)));
}

TEST(MainWindow, TheGemSetButtonSwitchesTheFieldToThePlainSetAndBack) {
    WindowRig rig;
    Grid grid{};
    grid[0][13] = 2;
    // The same 32 by 32 region of a grab is compared across toggles, so only a change of set can
    // differ.
    auto tile = [&rig] { return rig.Field()->grab().toImage().copy(0, 13 * 32, 32, 32); };
    rig.window.Panel().DrawGrid(grid, Piece{});
    const QImage symbols = tile();
    // The button is disabled until a game runs, so without this the click would do nothing.
    rig.window.Panel().ShowGameRunning(true);
    auto* button = rig.window.findChild<QPushButton*>(QStringLiteral("cmdToggleCircles"));
    QTest::mouseClick(button, Qt::LeftButton);
    rig.window.Panel().DrawGrid(grid, Piece{});
    const QImage plain = tile();
    EXPECT_NE(symbols, plain);
    EXPECT_EQ(rig.window.Panel().Sheets().InUse(), GemSet::Plain);
    // One click plays exactly one Click effect and hands focus back to the field, so keys keep
    // reaching it.
    EXPECT_EQ(rig.audio.effects, std::vector<Effect>{Effect::Click});
    EXPECT_TRUE(rig.Field()->hasFocus());
    QTest::mouseClick(button, Qt::LeftButton);
    rig.window.Panel().DrawGrid(grid, Piece{});
    EXPECT_EQ(tile(), symbols);
}

TEST(MainWindow, ThePreviewShowsNoEntrySignsUntilTheFirstPiece) {
    WindowRig rig;
    auto* preview = rig.window.findChild<BufferedSurface*>(QStringLiteral("picNext"));
    const QImage before = preview->grab().toImage();
    EXPECT_TRUE(Near(before.pixelColor(1, 1), art::kLightBand));
    rig.UsePlainSet();
    // Three blocks in column 2, rows 0 to 2, whose third field is the gem colour: 1 on top, 6 at
    // the bottom.
    rig.window.Panel().DrawPreview(Piece{Block{2, 0, 1}, Block{2, 1, 5}, Block{2, 2, 6}});
    const QImage after = preview->grab().toImage();
    const qreal dpr = after.devicePixelRatio();
    // The grab is in device pixels, so logical 16 and 80, the middles of rows 0 and 2, are scaled
    // by the ratio.
    EXPECT_TRUE(Near(after.pixelColor(static_cast<int>(16 * dpr), static_cast<int>(16 * dpr)), art::GemColour(1)));
    EXPECT_TRUE(Near(after.pixelColor(static_cast<int>(16 * dpr), static_cast<int>(80 * dpr)), art::GemColour(6)));
}

TEST(MainWindow, F2AndEndLandThePieceAtTheBottomAndShowTheNextAtTheTop) {
    WindowRig rig;
    rig.UsePlainSet();
    // The first piece red, blue, yellow; then purple, green, orange.
    rig.host.scriptedDraws = {0.0F, 0.2F, 0.4F, 0.6F, 0.8F, 0.9F, 0.1F, 0.1F, 0.1F};
    // End at time 10 drops the piece; the checks run at 20, Left moves the new piece at 30, and
    // the close at 40 ends PlayWithF2.
    rig.At(10, Qt::Key_End);
    rig.host.At(20, [&rig] {
        EXPECT_TRUE(Near(rig.CellCentre(2, 11), art::GemColour(1)));
        EXPECT_TRUE(Near(rig.CellCentre(2, 13), art::GemColour(3)));
        EXPECT_TRUE(Near(rig.CellCentre(2, 0), art::GemColour(4))) << "the next piece is at the top";
        EXPECT_EQ(rig.CellCentre(2, 3), QColor(Qt::black));
        EXPECT_TRUE(rig.Child("cmdToggleCircles")->isEnabled());
    });
    rig.At(30, Qt::Key_Left);
    rig.host.At(40, [&rig] { rig.window.close(); });
    rig.PlayWithF2();
    // Ending at 40 shows closing the window stopped play there.
    EXPECT_EQ(rig.host.Now(), 40U);
    // The new piece started in column 2, so one Left leaves it at X 1.
    EXPECT_EQ(rig.window.CurrentGame().State().CurrentPiece[0].X, 1);
}

TEST(MainWindow, PauseShowsTheNoticeOverTheField) {
    WindowRig rig;
    bool shown = false;
    rig.At(10, Qt::Key_P);
    rig.host.At(20, [&] {
        // The flag is read only after PlayWithF2 returns; the expectation runs outside the
        // scheduled callback.
        shown = rig.Child("lblPaused")->isVisible() && rig.Child("shpNotice")->isVisible() &&
                !rig.Child("lblGameover")->isVisible();
        QTest::keyClick(&rig.window, Qt::Key_F3);  // the Pause command resumes
    });
    rig.host.At(30, [&rig] { rig.window.close(); });
    rig.PlayWithF2();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(rig.Child("lblPaused")->isVisible());
}

TEST(MainWindow, TheScoreBlinksWhileItBeatsTheBestScore) {
    WindowRig rig;
    std::int16_t ranked = 0;
    // Stores 30 in the highscore table, so the 60 set at time 0 exceeds it.
    rig.tables.HighscoreTable.QualifyHighscore(ranked, 30);
    rig.tables.HighscoreTable.StoreHighscore("Ann", rig.tables.HighscoreTable.HighscoreAchieved());
    rig.host.At(
        0, [&rig] { testing::ChangePosition(rig.window.CurrentGame(), [](GameState& state) { state.Score = 60; }); });
    auto colour = [&rig] { return rig.Label("lblScore")->palette().color(QPalette::WindowText); };
    QColor afterFirst, afterSecond;
    rig.host.At(900, [&] { afterFirst = colour(); });
    rig.host.At(1700, [&] { afterSecond = colour(); });
    rig.host.At(1800, [&rig] { rig.window.close(); });
    rig.PlayWithF2();
    // At 900 and 1700 the score label has two different colours, white and then (255, 255, 128),
    // which is the blinking.
    EXPECT_EQ(afterFirst, QColor(255, 255, 255));
    EXPECT_EQ(afterSecond, QColor(255, 255, 128));
}

TEST(MainWindow, CountersUseTheLocaleAndKeepTheirRightEdge) {
    WindowRig rig;
    const testing::ScopedLocale english(QLocale::English, QLocale::UnitedStates);
    // Arguments are level, combos and score, going by the labels checked below.
    rig.window.Panel().ShowCounters(3, 1234567, 1230);
    EXPECT_EQ(rig.Label("lblScore")->text(), QStringLiteral("1,230"));
    EXPECT_EQ(rig.Label("lblCombos")->text(), QStringLiteral("1,234,567"));
    EXPECT_EQ(rig.Label("lblLevel")->text(), QStringLiteral("3"));
    for (const char* counter : {"lblLevel", "lblCombos", "lblScore"}) {
        EXPECT_EQ(rig.Label(counter)->geometry().right() + 1, 380) << counter;
    }
    // With right edges fixed, the longer combos text extends further left than the level.
    EXPECT_LT(rig.Label("lblCombos")->x(), rig.Label("lblLevel")->x());
    // Created later, the German locale takes over for the remaining calls.
    const testing::ScopedLocale german(QLocale::German, QLocale::Germany);
    rig.window.Panel().ShowCounters(0, 0, 1230);
    EXPECT_EQ(rig.Label("lblScore")->text(), QStringLiteral("1.230"));
    EXPECT_EQ(rig.Label("lblCombos")->text(), QStringLiteral("0"));
}

TEST(MainWindow, ExitDuringAClearingHoldEndsAtOnce) {
    WindowRig rig;
    rig.SetPiece(4);
    QSignalSpy paints(rig.Field(), &BufferedSurface::painted);
    int paintsBeforeLanding = 0;
    // Paint count taken at 5, before End at 10 drops the piece.
    rig.host.At(5, [&] { paintsBeforeLanding = static_cast<int>(paints.count()); });
    rig.At(10, Qt::Key_End);
    rig.host.At(200, [&] {
        // The white discs were painted before the hold began, with no event pump in between.
        EXPECT_GT(paints.count(), paintsBeforeLanding);
        // A white cell at (2, 12) is a cleared disc shown during the hold.
        EXPECT_EQ(rig.CellCentre(2, 12), QColor(Qt::white));
        rig.Action("mnuQuit")->trigger();
    });
    rig.PlayWithF2();
    // Time 200 shows quitting ended play there rather than after the hold.
    EXPECT_EQ(rig.host.Now(), 200U);
    EXPECT_FALSE(rig.window.isVisible());
    // A depth of 0 means no game loop is left running.
    EXPECT_EQ(rig.window.CurrentGame().GameFrameDepth(), 0);
    EXPECT_TRUE(rig.window.CurrentGame().QuitRequested());
}

TEST(MainWindow, TheFieldIsPaintedAtTheScreensPixelRatio) {
    WindowRig rig;
    rig.UsePlainSet();
    const qreal dpr = qApp->devicePixelRatio();
    // The variable lets a run require a given screen ratio; when it is unset any ratio is
    // accepted.
    if (const char* expected = std::getenv("LUMIVORNE_EXPECT_DPR")) {
        EXPECT_EQ(dpr, std::atof(expected));
    }
    // The backing image is the field's logical 192 by 448 scaled by the ratio.
    EXPECT_EQ(rig.Field()->Image().size(), QSize(192, 448) * dpr);
    Grid grid{};
    grid[0][13] = 5;
    rig.window.Panel().DrawGrid(grid, Piece{});
    const QImage image = rig.Field()->grab().toImage();
    EXPECT_EQ(image.size(), QSize(192, 448) * dpr);
    // Crisp: the tile's left edge is black right up to the disc, not a blur spread over it.
    EXPECT_TRUE(
        Near(image.pixelColor(static_cast<int>(16 * dpr), static_cast<int>((13 * 32 + 16) * dpr)), art::GemColour(5)));
    // Device column 0, on the middle row of row 13's tile, must be exactly black, with no blur
    // from the disc.
    EXPECT_EQ(image.pixelColor(0, static_cast<int>((13 * 32 + 16) * dpr)), QColor(Qt::black));
}

}  // namespace
}  // namespace lumivorne
