// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the game by the faults test: SDL's game controllers fail to start, as they
// would on a system without their support; everything else of SDL starts as usual.
#include <SDL.h>
#include <dlfcn.h>

extern "C" int SDL_InitSubSystem(Uint32 flags) {
    if ((flags & SDL_INIT_GAMECONTROLLER) != 0) return SDL_SetError("game controllers refused by the test");
    using Init = int (*)(Uint32);
    static const auto real = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "SDL_InitSubSystem"));
    return real(flags);
}
