// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/host.h"

namespace lumivorne::bench {

// Wraps the real host and notes, for every wait with a deadline, how late the pump hands
// control back to the game after the tick count has reached that deadline.
class MeasuringHost : public Host {
public:
    using Clock = std::chrono::steady_clock;

    explicit MeasuringHost(Host& inner);

    std::uint32_t TickCount() override { return inner_.TickCount(); }
    void PumpEvents(std::optional<std::uint32_t> wakeAt) override;
    float RandomUnit() override { return inner_.RandomUnit(); }

    // Runs at the start of every pump, like an event handler of the game would.
    std::function<void()> onPump;

    // Milliseconds past the deadline, one entry per wait that slept until its deadline.
    const std::vector<double>& LatenessMs() const { return latenessMs_; }
    std::size_t PumpCount() const { return pumps_; }

private:
    // The steady-clock moment at which the inner tick count reaches tick.
    Clock::time_point MomentOfTick(std::uint64_t tick) const;

    Host& inner_;
    Clock::time_point tickZero_;
    std::vector<double> latenessMs_;
    std::optional<std::uint32_t> lastRecordedWake_;
    std::size_t pumps_ = 0;
};

}  // namespace lumivorne::bench
