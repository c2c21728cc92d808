// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/runs.h"

#include <algorithm>

namespace lumivorne {
namespace {

struct Scan {
    int dx, dy;
    int firstX, lastX;
};

// Each scan's start columns hold exactly the cells whose run of three stays inside the field.
constexpr Scan kScans[] = {
    {1, 0, 0, kColumns - 3},   // horizontal
    {0, 1, 0, kColumns - 1},   // vertical
    {1, 1, 0, kColumns - 3},   // diagonal down to the right
    {-1, 1, 2, kColumns - 1},  // diagonal down to the left
};

}  // namespace

int MarkRuns(const Grid& grid, Marks& marks) {
    int runs = 0;
    for (const Scan& scan : kScans) {
        const int lastY = scan.dy == 0 ? kRows - 1 : kRows - 3;
        for (int x = scan.firstX; x <= scan.lastX; ++x) {
            for (int y = 0; y <= lastY; ++y) {
                const auto first = grid[x][y];
                if (first <= 0) continue;
                if (grid[x + scan.dx][y + scan.dy] != first) continue;
                if (grid[x + 2 * scan.dx][y + 2 * scan.dy] != first) continue;
                for (int i = 0; i < 3; ++i) marks[x + i * scan.dx][y + i * scan.dy] = -1;
                ++runs;
            }
        }
    }
    return runs;
}

void ClearCell(Grid& grid, int x, int y) {
    auto& column = grid[x];
    std::shift_right(column.begin(), column.begin() + y + 1, 1);
    column[0] = 0;
}

}  // namespace lumivorne
