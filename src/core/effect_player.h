// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lumivorne {

// Plays a WAV file in the background; a new one cuts off the one still playing.
class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    virtual void PlayFile(const std::string& path) = 0;
    // A game begins: from now on effects come often, each to be heard at once. Until then a
    // player may keep its output at a pace that costs less.
    virtual void ExpectEffects() = 0;
};

}  // namespace lumivorne
