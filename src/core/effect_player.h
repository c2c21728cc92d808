// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace lumivorne {

// Plays a WAV file in the background; a new one cuts off the one still playing.
class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    virtual void PlayFile(const std::string& path) = 0;
    // An effect may start between these many milliseconds from now: an output that takes a while
    // to get ready for one, and costs more while ready, gets ready just in time.
    virtual void ExpectEffect(std::uint32_t earliestMs, std::uint32_t latestMs) = 0;
};

}  // namespace lumivorne
