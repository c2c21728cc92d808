// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"

namespace lumivorne {

// -1 where a cell is cleared in this pass, 0 elsewhere; addressed like Grid.
using Marks = std::array<std::array<std::int16_t, kRows>, kColumns>;

// Marks every run of three equal gems in a row, a column or either diagonal and returns how
// many runs there are: a run of four counts twice, a cross counts both of its runs.
int MarkRuns(const Grid& grid, Marks& marks);

// Empties cell (x, y) and lets everything above it in the column fall one row.
void ClearCell(Grid& grid, int x, int y);

}  // namespace lumivorne
