// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highscore_table.h"
#include "core/speeds.h"

namespace lumivorne {

// What lasts for the run of the program rather than for one game.
struct RunTables {
    lumivorne::Speeds Speeds;
    lumivorne::HighscoreTable HighscoreTable;
};

}  // namespace lumivorne
