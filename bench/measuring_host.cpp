// SPDX-License-Identifier: GPL-3.0-or-later
#include "measuring_host.h"

#include <algorithm>

#include "core/ticks.h"

namespace lumivorne::bench {

MeasuringHost::MeasuringHost(Host& inner) : inner_(inner), tickZero_(Clock::time_point::max()) {
    // The tick count only says which millisecond we are in; catching the moments it turns over
    // tells where its millisecond boundaries lie on the steady clock (both read CLOCK_MONOTONIC,
    // so they never drift apart). Any delay in noticing a turn makes the guess later, so the
    // earliest of a few guesses is the best one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::uint32_t before = inner_.TickCount();
        std::uint32_t now = before;
        Clock::time_point seen = Clock::now();
        while (now == before) {
            now = inner_.TickCount();
            seen = Clock::now();
        }
        tickZero_ = std::min(tickZero_, seen - std::chrono::milliseconds(now));
    }
}

MeasuringHost::Clock::time_point MeasuringHost::MomentOfTick(std::uint64_t tick) const {
    return tickZero_ + std::chrono::milliseconds(tick);
}

void MeasuringHost::PumpEvents(std::optional<std::uint32_t> wakeAt) {
    if (onPump) onPump();
    std::optional<Clock::time_point> deadline;
    if (wakeAt) {
        const std::uint32_t now = inner_.TickCount();
        const std::int32_t ahead = TicksUntil(*wakeAt, now);
        if (ahead > 0) deadline = MomentOfTick(std::uint64_t{now} + static_cast<std::uint64_t>(ahead));
    }
    ++pumps_;
    inner_.PumpEvents(wakeAt);
    if (!deadline) return;
    const Clock::time_point back = Clock::now();
    // An event may end the sleep before the deadline; the game then pumps again for the same one.
    if (back < *deadline || lastRecordedWake_ == wakeAt) return;
    lastRecordedWake_ = wakeAt;
    latenessMs_.push_back(std::chrono::duration<double, std::milli>(back - *deadline).count());
}

}  // namespace lumivorne::bench
