// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "core/host.h"

namespace lumivorne::testing {

// A host with a virtual millisecond clock. PumpEvents runs whatever the test scheduled for the
// current moment; when nothing is due it jumps the clock to the next scheduled event or to the
// wake-up time, whichever comes first, just as a sleeping event loop would.
class ScriptedHost : public Host {
public:
    explicit ScriptedHost(std::uint32_t firstTick = 1000, unsigned seed = 1);

    std::uint32_t TickCount() override;
    void PumpEvents(std::optional<std::uint32_t> wakeAt) override;
    float RandomUnit() override;

    // Virtual milliseconds since the host was made.
    std::uint64_t Now() const { return now_; }
    void At(std::uint64_t time, std::function<void()> event);
    void After(std::uint64_t delay, std::function<void()> event) { At(now_ + delay, std::move(event)); }
    bool HasScheduledEvents() const { return !events_.empty(); }

    // A modal window's own event loop: pumps until isOpen turns false.
    void RunModal(const std::function<bool()>& isOpen);

    // Called when a pump would sleep for ever (nothing scheduled, no wake-up time).
    std::function<void()> onIdle;
    // Called after every scheduled event has run.
    std::function<void()> afterEvent;
    // Draws handed out before the generator's own; a test's way to choose colours.
    std::vector<float> scriptedDraws;

    // Draws come uniformly from [0, drawSpan): below 1 a test gets fewer colours.
    float drawSpan = 1.0F;

    int pumps = 0;
    // How deeply pumps have nested inside each other, at most.
    int maxPumpDepth = 0;

private:
    bool RunDueEvents();
    void Pump(std::optional<std::uint32_t> wakeAt);

    std::uint32_t firstTick_;
    std::uint64_t now_ = 0;
    int pumpDepth_ = 0;
    std::multimap<std::uint64_t, std::function<void()>> events_;
    std::mt19937 random_;
};

}  // namespace lumivorne::testing
