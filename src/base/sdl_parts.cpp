// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/sdl_parts.h"

#include <mutex>

namespace lumivorne {
namespace {

std::mutex& StartAndEnd() {
    static std::mutex serialised;
    return serialised;
}

// What every part relies on, set before SDL starts: SDL_Quit forgets them.
void SetHints() {
    // SDL would turn SIGINT and SIGTERM into quit events that nobody reads here: Ctrl+C and kill
    // must go on ending the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Buttons by their place, not their label: the bottom face button is Spacebar on every pad,
    // Nintendo's layout included.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // The name the desktop's volume controls show for our sound, instead of "SDL Application".
    SDL_SetHint(SDL_HINT_APP_NAME, "Lumivorne");
}

// The last part out ends SDL itself, freeing what it keeps besides its parts.
void QuitWhenNoPartIsLeft() {
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// driver: null for SDL's own choice.
bool Start(Uint32 part, const char* driver, std::string& why) {
    const std::lock_guard lock(StartAndEnd());
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SetHints();
    // Hints are not safe to set from two threads at once: this one too is set under the lock,
    // and only for the moment the part starts.
    if (driver != nullptr) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    const bool started = SDL_InitSubSystem(part) == 0;
    if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started) return true;
    why = SDL_GetError();
    // SDL has undone what it started of the failed part; the other parts run on.
    QuitWhenNoPartIsLeft();
    return false;
}

}  // namespace

bool StartSdlPart(Uint32 part, std::string& why) { return Start(part, nullptr, why); }

bool StartSdlAudioOn(const char* driver, std::string& why) { return Start(SDL_INIT_AUDIO, driver, why); }

void EndSdlPart(Uint32 part) {
    const std::lock_guard lock(StartAndEnd());
    SDL_QuitSubSystem(part);
    QuitWhenNoPartIsLeft();
}

}  // namespace lumivorne
