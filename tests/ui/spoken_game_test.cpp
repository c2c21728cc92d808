// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted game that spoken_game.py listens to on the AT-SPI bus, as a screen reader would.
// It checks nothing itself: what counts is what the listener hears.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLocale>
#include <QTest>

#include "support/game_position.h"
#include "ui/translations.h"
#include "ui/window_rig.h"

namespace lumivorne {
namespace {

using testing::WindowRig;

// The game waits on a virtual clock and answers no one meanwhile: after each thing to be heard,
// the listener gets real time in which the game answers its questions (the notification's name).
void LetTheListenerRead() { QTest::qWait(1000); }

// With a screen reader, Qt's accessibility bridge holds each key the window system delivers
// until the bus has passed it round, that is until events are next processed: the game on the
// virtual clock would get it late. A key sent by the program itself, as the pads send theirs,
// arrives at once.
void Press(WindowRig& rig, std::uint64_t time, Qt::Key key) {
    rig.host.At(time, [&rig, key] {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(rig.Field(), &press);
    });
}

TEST(SpokenGame, APieceAMoveTheNextAClearAPauseAndTheEnd) {
    if (qEnvironmentVariableIsEmpty("LUMIVORNE_LISTENER")) GTEST_SKIP() << "needs spoken_game.py listening";
    // In the player's language, as the program chooses it.
    const GameTranslation translation(QLocale().uiLanguages(), {QStringLiteral(LUMIVORNE_BUILD_TRANSLATIONS)});
    WindowRig rig;
    QDeadlineTimer connecting(5000);
    while (!QAccessible::isActive() && !connecting.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(QAccessible::isActive()) << "no accessibility bus";
    LetTheListenerRead();

    // The first piece, in column 3; then purple, left and back right: a move to column 3.
    rig.host.At(0, LetTheListenerRead);
    rig.SetPiece(4);
    Press(rig, 6, Qt::Key_Left);
    Press(rig, 8, Qt::Key_Right);
    rig.host.At(9, LetTheListenerRead);
    // Dropped, the three purples clear: 30 points, heard during the clearing hold.
    Press(rig, 10, Qt::Key_End);
    rig.host.At(100, LetTheListenerRead);
    // The next piece, asked for.
    Press(rig, 500, Qt::Key_N);
    rig.host.At(501, LetTheListenerRead);
    Press(rig, 1000, Qt::Key_P);
    rig.host.At(1001, LetTheListenerRead);
    Press(rig, 1002, Qt::Key_P);
    rig.host.At(1003, LetTheListenerRead);
    // The piece drops onto a column that reaches the top, in colours that make no run: it lands,
    // and the game ends, its 30 points first in the highscores.
    rig.host.At(1004, [&rig] {
        testing::ChangePosition(rig.window.CurrentGame(), [](GameState& state) {
            const std::int16_t colours[] = {4, 5, 6};
            for (int i = 0; i < 3; ++i) state.CurrentPiece[i].Colour = colours[i];
            for (int y = state.CurrentPiece[2].Y + 1; y < kRows; ++y)
                state.Grid[2][y] = static_cast<std::int16_t>(y % 2 == 0 ? 1 : 3);
        });
    });
    Press(rig, 1005, Qt::Key_End);
    rig.host.At(1006, LetTheListenerRead);
    rig.PlayWithF2();
    ASSERT_TRUE(rig.window.CurrentGame().State().GameOver);
    LetTheListenerRead();
}

}  // namespace
}  // namespace lumivorne
