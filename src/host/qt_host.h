// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/host.h"

namespace lumivorne {

// A draw in [0, 1) from any engine: a standard library may round its float canonical draw up
// to 1 (LWG 2524), and a 1 would be a colour past the last.
template <class Engine>
float UnitDraw(Engine& engine) {
    const float draw = std::uniform_real_distribution<float>(0.0F, 1.0F)(engine);
    return std::min(draw, std::nextafter(1.0F, 0.0F));
}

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
