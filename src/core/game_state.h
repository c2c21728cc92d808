// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/types.h"

namespace lumivorne {

// Everything one game is made of; the main window owns it for the run of the program.
struct GameState {
    lumivorne::Grid Grid{};
    lumivorne::Piece CurrentPiece{};
    lumivorne::Piece NextPiece{};

    Flag GameOver = False;
    Flag Paused = False;
    Flag FirstPiece = False;
    Flag NewHighscore = False;
    Flag Clearing = False;

    std::int32_t Score = 0;
    std::int32_t ComboCount = 0;
    std::int16_t CurrentLevel = 0;
};

}  // namespace lumivorne
