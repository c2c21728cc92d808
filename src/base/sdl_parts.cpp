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
}

// The last part out ends SDL itself, freeing what it keeps besides its parts.
void QuitWhenNoPartIsLeft() {
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

bool StartSdlPart(Uint32 part, std::string& why) {
    const std::lock_guard lock(StartAndEnd());
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SetHints();
    if (SDL_InitSubSystem(part) == 0) return true;
    why = SDL_GetError();
    // SDL has undone what it started of the failed part; the other parts run on.
    QuitWhenNoPartIsLeft();
    return false;
}

void EndSdlPart(Uint32 part) {
    const std::lock_guard lock(StartAndEnd());
    SDL_QuitSubSystem(part);
    QuitWhenNoPartIsLeft();
}

}  // namespace lumivorne
