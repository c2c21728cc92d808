// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ticks.h"

namespace lumivorne::testing {

// Implements the scripted host. Events wait in a multimap keyed by virtual millisecond, and each
// pump either runs what is due or moves now_ to the next event or to the wake-up time. RandomUnit
// hands out scripted draws first, then draws from a generator seeded at construction, so runs
// repeat.
ScriptedHost::ScriptedHost(std::uint32_t firstTick, unsigned seed) : firstTick_(firstTick), random_(seed) {}

// The tick count is firstTick plus virtual time, cut to 32 bits, so it wraps as a real tick
// counter does.
std::uint32_t ScriptedHost::TickCount() { return static_cast<std::uint32_t>(firstTick_ + now_); }

float ScriptedHost::RandomUnit() {
    if (!scriptedDraws.empty()) {
        const float draw = scriptedDraws.front();
        scriptedDraws.erase(scriptedDraws.begin());
        return draw;
    }
    return std::uniform_real_distribution<float>(0.0F, drawSpan)(random_);
}

void ScriptedHost::At(std::uint64_t time, std::function<void()> event) {
    // A time in the past is moved to now; events with the same time run in the order they were
    // added.
    events_.emplace(std::max(time, now_), std::move(event));
}

bool ScriptedHost::RunDueEvents() {
    bool ran = false;
    while (!events_.empty() && events_.begin()->first <= now_) {
        // The event is taken out before it runs, so it can schedule more events or pump again
        // without finding itself.
        auto event = std::move(events_.begin()->second);
        events_.erase(events_.begin());
        event();
        ran = true;
        if (afterEvent) afterEvent();
    }
    return ran;
}

void ScriptedHost::PumpEvents(std::optional<std::uint32_t> wakeAt) {
    ++pumps;
    ++pumpDepth_;
    maxPumpDepth = std::max(maxPumpDepth, pumpDepth_);
    Pump(wakeAt);
    --pumpDepth_;
}

void ScriptedHost::Pump(std::optional<std::uint32_t> wakeAt) {
    if (RunDueEvents()) return;

    std::optional<std::uint64_t> wakeTime;
    if (wakeAt) {
        const std::int32_t ahead = TicksUntil(*wakeAt, TickCount());
        // A wake-up time that has already been reached returns at once, without moving the clock.
        if (ahead <= 0) return;
        wakeTime = now_ + static_cast<std::uint64_t>(ahead);
    }
    if (!events_.empty() && (!wakeTime || events_.begin()->first <= *wakeTime)) {
        now_ = events_.begin()->first;
        RunDueEvents();
        return;
    }
    if (wakeTime) {
        now_ = *wakeTime;
        return;
    }
    if (onIdle) {
        onIdle();
    } else {
        // Nothing would ever wake the game: stop the test rather than hang it.
        throw std::logic_error("the game waits for an event but the test scheduled none");
    }
}

void ScriptedHost::RunModal(const std::function<bool()>& isOpen) {
    while (isOpen()) {
        if (events_.empty()) {
            ADD_FAILURE() << "a modal window is open but the test scheduled nothing to close it";
            return;
        }
        PumpEvents(std::nullopt);
    }
}

}  // namespace lumivorne::testing
