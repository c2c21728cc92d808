// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/sound_effects.h"

namespace lumivorne {

// The sound as the main window commands it: the game's effects, the music, and the two
// switches of the Options menu. Both switches are on when the program starts.
class SoundControls : public SoundEffects {
public:
    // The first step of every New Game command: leaves the title track for the game tracks.
    virtual void StartGameMusic() = 0;
    virtual void ToggleMusic() = 0;
    virtual void ToggleSound() = 0;
    virtual bool MusicOn() const = 0;
    virtual bool SoundOn() const = 0;
};

}  // namespace lumivorne
