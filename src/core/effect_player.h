// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lumivorne {

// Plays a WAV file in the background; a new one cuts off the one still playing.
class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    virtual void PlayFile(const std::string& path) = 0;
};

}  // namespace lumivorne
