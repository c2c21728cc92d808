// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/runs.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace lumivorne {
namespace {

using Cells = std::set<std::pair<int, int>>;

// Starts from a value-initialised Grid, so every cell not listed holds 0, which MarkRuns treats as
// empty; each listed (x, y) gets the same colour, so any three of them in line make a run.
Grid GridOf(const std::vector<std::pair<int, int>>& cells, std::int16_t colour) {
    Grid grid{};
    for (const auto& [x, y] : cells) grid[x][y] = colour;
    return grid;
}

// Gathers the cells MarkRuns set to -1 into a set, so the expected cells can be compared without
// regard to the order of the scan.
Cells Marked(const Marks& marks) {
    Cells cells;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (marks[x][y] == -1) cells.insert({x, y});
    return cells;
}

// The counts show that every window of three in line counts as a run rather than each maximal
// line: a row of four gives 2, five gives 3, a column of six gives 4, and a row and column sharing
// the corner gem (2, 13) give 2.
TEST(MarkRuns, FindsEveryRunInEveryDirection) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> gems;
        int runs;
    } cases[] = {
        {"row", {{0, 13}, {1, 13}, {2, 13}}, 1},
        {"row at the right wall", {{3, 0}, {4, 0}, {5, 0}}, 1},
        {"column", {{5, 11}, {5, 12}, {5, 13}}, 1},
        {"diagonal down right", {{0, 11}, {1, 12}, {2, 13}}, 1},
        {"diagonal down left", {{5, 11}, {4, 12}, {3, 13}}, 1},
        {"run of four", {{0, 13}, {1, 13}, {2, 13}, {3, 13}}, 2},
        {"run of five", {{0, 13}, {1, 13}, {2, 13}, {3, 13}, {4, 13}}, 3},
        {"run of six in a column", {{1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}}, 4},
        {"row and column sharing a gem", {{0, 13}, {1, 13}, {2, 13}, {2, 12}, {2, 11}}, 2},
        {"two apart", {{0, 13}, {1, 13}, {3, 13}}, 0},
        {"bent", {{0, 13}, {1, 13}, {1, 12}}, 0},
    };
    for (const Case& c : cases) {
        Marks marks{};
        EXPECT_EQ(MarkRuns(GridOf(c.gems, 4), marks), c.runs) << c.name;
        // With any run, every placed gem must be marked; with none, no cell may be, so "two apart"
        // and "bent" must leave the marks untouched.
        const Cells expected = c.runs > 0 ? Cells(c.gems.begin(), c.gems.end()) : Cells{};
        EXPECT_EQ(Marked(marks), expected) << c.name;
    }
}

TEST(MarkRuns, NeedsOneColourAndIgnoresEmptyCells) {
    Grid grid{};
    grid[0][13] = 1;
    grid[1][13] = 1;
    grid[2][13] = 2;
    Marks marks{};
    // Two gems of colour 1 beside one of colour 2 are not a run; the same marks then also pass
    // through an empty grid, so an empty result shows that neither call marked a cell.
    EXPECT_EQ(MarkRuns(grid, marks), 0);
    EXPECT_EQ(MarkRuns(Grid{}, marks), 0);
    EXPECT_TRUE(Marked(marks).empty());
}

TEST(ClearCell, LowersTheGemsAboveAndEmptiesTheTop) {
    Grid grid{};
    grid[3][10] = 1;
    grid[3][11] = 2;
    grid[3][12] = 3;
    grid[3][13] = 4;
    // The gems above row 12 each move down one row (the 2 from row 11 to 12, the 1 from 10 to 11),
    // row 10 becomes 0, and row 13 below stays 4.
    ClearCell(grid, 3, 12);
    EXPECT_EQ(grid[3][13], 4);
    EXPECT_EQ(grid[3][12], 2);
    EXPECT_EQ(grid[3][11], 1);
    EXPECT_EQ(grid[3][10], 0);

    Grid top{};
    top[0][0] = 5;
    // A gem in row 0 has nothing above it, so clearing it just leaves 0 there.
    ClearCell(top, 0, 0);
    EXPECT_EQ(top[0][0], 0);
}

}  // namespace
}  // namespace lumivorne
