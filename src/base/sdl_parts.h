// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <string>

namespace lumivorne {

// SDL's one start and end. The sound and the pads each start and end only their own part of
// SDL (SDL_INIT_AUDIO, SDL_INIT_GAMECONTROLLER) through these, so a part that fails takes no
// other part down with it, and SDL as a whole ends when its last part does. Nothing else calls
// SDL_Init or SDL_Quit: SDL_Quit ends every part and forgets the hints. Safe from any thread,
// which SDL's own start-up is not.

// Starts one part; when it cannot, says why in why and leaves every other part running.
bool StartSdlPart(Uint32 part, std::string& why);
// Starts the audio part on this one driver of SDL's (as SDL_AUDIODRIVER would name it), for a
// caller with reason to prefer it over SDL's own order; false, with why, when it cannot.
bool StartSdlAudioOn(const char* driver, std::string& why);
void EndSdlPart(Uint32 part);

}  // namespace lumivorne
