// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumivorne {

enum class Effect { Click, Combo, GameOver };

// What the game asks of the speakers.
class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    virtual void PlayEffect(Effect effect) = 0;
};

}  // namespace lumivorne
