// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/qt_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "core/ticks.h"
#include "host/message_box.h"
#include "host/modal_loop.h"
#include "ui/message_answer.h"

namespace lumivorne {
namespace {

TEST(QtHost, APumpHandlesWhatIsPendingAndReturnsBeforeItsWakeUpTime) {
    QtHost host;
    bool handled = false;
    // A zero-delay timer posts the callback as a pending event; the loop pumps until it runs, and
    // TicksUntil still being positive shows the pump returned before its far wake-up time instead
    // of waiting for it.
    QTimer::singleShot(0, [&handled] { handled = true; });
    const std::uint32_t start = host.TickCount();
    while (!handled) host.PumpEvents(start + 60000);
    EXPECT_GT(TicksUntil(start + 60000, host.TickCount()), 0);
}

TEST(QtHost, AWaitingPumpSleepsInsteadOfSpinning) {
    QtHost host;
    const std::uint32_t start = host.TickCount();
    int pumps = 0;
    while (TicksUntil(start + 41, host.TickCount()) > 0) {
        // Each call gets the same wake-up time, 41 ms after start, so the loop ends once that time
        // has passed.
        host.PumpEvents(start + 41);
        ++pumps;
    }
    // A pump that slept through the wait needs a handful of calls; a spinning one, thousands.
    EXPECT_LT(pumps, 20);
}

// An engine stuck at one end of its range: the draws the game must still map into its colours.
template <std::uint32_t kValue>
struct StuckEngine {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    // The full 32-bit range, so UnitDraw receives the engine's lowest and highest possible
    // outputs.
    static constexpr result_type max() { return 0xFFFFFFFFU; }
    result_type operator()() { return kValue; }
};

TEST(QtHost, DrawsStayInsideTheUnitIntervalAtBothEndsOfTheEnginesRange) {
    StuckEngine<0> lowest;
    StuckEngine<0xFFFFFFFFU> highest;
    EXPECT_EQ(UnitDraw(lowest), 0.0F);
    // The highest output must map below 1 yet above 0.99, and the lowest to exactly 0.
    EXPECT_LT(UnitDraw(highest), 1.0F);
    EXPECT_GT(UnitDraw(highest), 0.99F);
}

TEST(MessageBox, IsTitledWithTheGameAndShowsItsTextAsPlainText) {
    const struct {
        QMessageBox::StandardButton press;
        MessageButtons buttons;
        bool yes;
    } cases[] = {
        {QMessageBox::Yes, MessageButtons::YesNo, true},
        {QMessageBox::No, MessageButtons::YesNo, false},
        {QMessageBox::Ok, MessageButtons::Ok, false},
    };
    // Each case presses one button through AnswerNextMessage; MessageBox returns true only for
    // Yes, and an Ok box returns false.
    for (const auto& c : cases) {
        testing::SeenMessage seen;
        testing::AnswerNextMessage(seen, c.press);
        // The markup must come back unchanged with a plain-text format, so the name is shown as
        // typed and not rendered as rich text.
        EXPECT_EQ(MessageBox(nullptr, QStringLiteral("<b>Ann</b>"), MessageIcon::Question, c.buttons), c.yes);
        EXPECT_EQ(seen.title, QStringLiteral("Lumivorne"));
        EXPECT_EQ(seen.text, QStringLiteral("<b>Ann</b>"));
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.icon, QMessageBox::Question);
    }
}

}  // namespace
}  // namespace lumivorne
