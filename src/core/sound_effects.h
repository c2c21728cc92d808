// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace lumivorne {

enum class Effect { Click, Combo, GameOver };

// What the game asks of the speakers.
class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    virtual void PlayEffect(Effect effect) = 0;
    // An effect may come between these many milliseconds from now (see EffectPlayer).
    virtual void ExpectEffect(std::uint32_t earliestMs, std::uint32_t latestMs) = 0;
};

}  // namespace lumivorne
