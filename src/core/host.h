// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace lumivorne {

// What the game takes from the system it runs on.
class Host {
public:
    virtual ~Host() = default;

    // Milliseconds since some fixed moment; wraps around, so only differences mean anything.
    virtual std::uint32_t TickCount() = 0;

    // Handles every pending event, then sleeps until the next event arrives or TickCount reaches
    // wakeAt, whichever comes first. Without wakeAt it sleeps until an event arrives; a wakeAt
    // already reached means: do not sleep at all.
    virtual void PumpEvents(std::optional<std::uint32_t> wakeAt) = 0;

    // Uniform in [0, 1).
    virtual float RandomUnit() = 0;
};

}  // namespace lumivorne
