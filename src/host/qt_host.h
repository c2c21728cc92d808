#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <random>

#include "core/host.h"

namespace lumivorne {

// The game's host on Qt: a monotonic millisecond clock, an event pump that sleeps until the
// next event or the wait's deadline, and a generator seeded once per run.
class QtHost : public Host {
public:
    QtHost();

    std::uint32_t TickCount() override;
    void PumpEvents(std::optional<std::uint32_t> wakeAt) override;
    float RandomUnit() override;

private:
    QElapsedTimer clock_;
    // Only wakes the sleeping event loop at the deadline.
    QTimer wakeUp_;
    std::mt19937 random_;
};

}  // namespace lumivorne
