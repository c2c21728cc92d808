// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highscore_table.h"

namespace lumivorne {

// The windows the game opens itself.
class GameWindows {
public:
    virtual ~GameWindows() = default;

    // Modal: returns when the player has closed it. Modeless: returns at once.
    virtual void ShowHighscores(bool modal) = 0;
    // Modeless; asks for a name for the entry that the finished game earned.
    virtual void ShowNewHighscoreDialog(const HighscoreClaim& claim) = 0;
};

}  // namespace lumivorne
