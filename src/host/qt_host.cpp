// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/qt_host.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "core/ticks.h"

namespace lumivorne {

QtHost::QtHost() : random_(std::random_device{}()) {
    clock_.start();
    wakeUp_.setSingleShot(true);
    // A coarse timer may fire a few percent early; the game re-reads the clock anyway.
    wakeUp_.setTimerType(Qt::PreciseTimer);
}

std::uint32_t QtHost::TickCount() { return static_cast<std::uint32_t>(clock_.elapsed()); }

void QtHost::PumpEvents(std::optional<std::uint32_t> wakeAt) {
    if (wakeAt) {
        const std::int32_t ahead = TicksUntil(*wakeAt, TickCount());
        if (ahead <= 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return;
        }
        wakeUp_.start(ahead);
    }
    // Handles what is pending; only when nothing is, sleeps until an input, paint or timer
    // event arrives, the wake-up timer included. Then the game looks at what changed.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wakeUp_.stop();
}

float QtHost::RandomUnit() { return UnitDraw(random_); }

}  // namespace lumivorne
