// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/key_codes.h"
#include "support/game_position.h"
#include "support/game_rig.h"

namespace lumivorne {
namespace {

using testing::GameRig;

// The column of the piece's top gem; all three gems share it.
int Column(const Piece& piece) { return piece[0].X; }

// The piece starts in column 2 and the field has columns 0 to 5; draws are counted from just
// before the first key to just after the last.
TEST(PieceOperations, SideMovesStopAtWallsAndGems) {
    const struct {
        const char* name;
        std::vector<int> keys;
        std::initializer_list<GameRig::Gem> gems;
        int column;
        int moves;  // each move redraws the field once; a refused one draws nothing
    } cases[] = {
        {"left twice reaches the wall", {keys::Left, keys::Left}, {}, 0, 2},
        {"left past the wall stays", {keys::Left, keys::Left, keys::Left}, {}, 0, 2},
        {"right past the wall stays", {keys::Right, keys::Right, keys::Right, keys::Right}, {}, 5, 3},
        // The piece stands on rows 0 to 2; a gem beside its bottom gem refuses the whole move.
        {"a gem beside the bottom gem blocks", {keys::Left}, {{1, 2, 5}}, 2, 0},
        {"a gem beside the top gem blocks", {keys::Right}, {{3, 0, 5}}, 2, 0},
        {"a gem below the piece's rows does not", {keys::Left}, {{1, 3, 5}}, 1, 1},
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.SetUpAtStart({1, 2, 3}, c.gems);
        // -1 stays if a reading never ran.
        int drawsBefore = -1;
        int drawsAfter = -1;
        rig.host.At(9, [&] { drawsBefore = rig.view.gridDraws; });
        std::uint64_t t = 10;
        // One key per millisecond from 10.
        for (int key : c.keys) rig.At(t++, key);
        rig.host.At(t, [&] { drawsAfter = rig.view.gridDraws; });
        rig.QuitAt(200);
        rig.Play();
        EXPECT_EQ(Column(rig.game.State().CurrentPiece), c.column) << c.name;
        EXPECT_EQ(drawsAfter - drawsBefore, c.moves) << c.name;
    }
}

// Two Lefts from column 2 reach the wall at 0, so the third is refused.
TEST(PieceOperations, ARefusedMoveDrawsNothing) {
    GameRig rig;
    rig.At(10, keys::Left);
    rig.At(11, keys::Left);
    int draws = 0;
    rig.host.At(12, [&] { draws = rig.view.gridDraws; });
    rig.At(13, keys::Left);
    rig.host.At(14, [&] { EXPECT_EQ(rig.view.gridDraws, draws); });
    rig.QuitAt(20);
    rig.Play();
}

// Space moves each colour up one gem, the top colour going to the bottom: {1, 2, 3} becomes {2, 3,
// 1}, and three presses bring it back.
TEST(PieceOperations, SpacebarCyclesTheColoursUpward) {
    GameRig rig;
    rig.SetUpAtStart({1, 2, 3}, {});
    std::vector<std::vector<std::int16_t>> seen;
    for (std::uint64_t t : {10U, 20U, 30U}) {
        rig.At(t, keys::Space);
        rig.host.At(t, [&] {
            const Piece& p = rig.game.State().CurrentPiece;
            seen.push_back({p[0].Colour, p[1].Colour, p[2].Colour});
        });
    }
    rig.QuitAt(40);
    rig.Play();
    EXPECT_EQ(seen, (std::vector<std::vector<std::int16_t>>{{2, 3, 1}, {3, 1, 2}, {1, 2, 3}}));
    EXPECT_EQ(rig.view.drawnPiece[0].Y, 0);  // positions never change
}

// Eleven Downs move the piece from rows 0 to 2 to rows 11 to 13, on the floor but not yet landed.
TEST(PieceOperations, APieceOnTheFloorLandsOnlyAtTheNextStep) {
    GameRig rig;
    rig.SetUpAtStart({1, 2, 3}, {});
    for (int i = 0; i < 11; ++i) rig.At(10 + i, keys::Down);  // rows 11 to 13: resting
    std::int16_t restingAt = -1;
    rig.host.At(100, [&] { restingAt = rig.game.State().CurrentPiece[2].Y; });
    rig.QuitAt(1700);
    rig.Play();
    EXPECT_EQ(restingAt, 13);
    // Still falling when the step at 801 comes: it lands then, and a new piece spawns.
    EXPECT_EQ(rig.view.spawnTimes, (std::vector<std::uint64_t>{0, 801}));
    // The bottom gem, colour 3, is now in the grid at row 13.
    EXPECT_EQ(rig.game.State().Grid[2][13], 3);
}

// With a gem at row 3 the piece already rests on rows 0 to 2, so Down lands it there and its
// bottom gem fills row 2.
TEST(PieceOperations, DownOnARestingPieceLandsItAtOnce) {
    GameRig rig;
    rig.SetUpAtStart({1, 2, 3}, {{2, 3, 4}});
    rig.At(50, keys::Down);
    rig.QuitAt(60);
    rig.Play();
    EXPECT_EQ(rig.game.State().Grid[2][2], 3);
    EXPECT_EQ(rig.audio.effects, std::vector<Effect>{Effect::Click});
}

// Only the Left at 50 gives an expectation; the Right at 70 comes while paused and moves nothing.
TEST(PieceOperations, AMoveTellsTheSpeakersALandingMayComeAtOnce) {
    GameRig rig;
    rig.SetUpAtStart({1, 2, 3}, {});
    rig.At(50, keys::Left);
    rig.At(60, keys::P);
    rig.At(70, keys::Right);  // paused: no move
    rig.QuitAt(100);
    rig.Play();
    EXPECT_EQ(rig.audio.expectations, (std::vector<testing::RecordingAudio::Expectation>{{0, 2000, 0}}));
}

// Gems at rows 12 and 13 leave rows 9 to 11 for the piece, and the next piece spawns in the same
// millisecond.
TEST(PieceOperations, EndDropsOntoTheStackInOneGo) {
    GameRig rig;
    rig.SetUpAtStart({1, 2, 3}, {{2, 13, 4}, {2, 12, 5}});
    rig.At(50, keys::End);
    rig.QuitAt(60);
    rig.Play();
    const Grid& grid = rig.game.State().Grid;
    EXPECT_EQ(grid[2][9], 1);
    EXPECT_EQ(grid[2][10], 2);
    EXPECT_EQ(grid[2][11], 3);
    EXPECT_EQ(grid[2][12], 5);
    EXPECT_EQ(rig.view.spawnTimes, (std::vector<std::uint64_t>{0, 50}));
}

TEST(PieceOperations, SpawningPromotesThePreviewAndTestsOnlyTheSpawnCells) {
    GameRig rig;
    // The first spawn of a game draws the preview too: six draws, then three per spawn.
    rig.host.scriptedDraws = {0.0F, 0.2F, 0.4F, 0.6F, 0.8F, 0.99F, 0.1F, 0.4F, 0.7F};
    rig.host.At(0, [&rig] {
        // Full columns elsewhere do not end the game.
        testing::ChangePosition(rig.game, [](GameState& state) {
            // Colours 1 and 2 alternate down column 0, so the full column holds no run of three.
            for (int y = 0; y < kRows; ++y) state.Grid[0][y] = static_cast<std::int16_t>(1 + y % 2);
        });
    });
    rig.At(50, keys::End);
    rig.QuitAt(60);
    rig.Play();
    const GameState& state = rig.game.State();
    EXPECT_EQ(state.GameOver, False);
    const Piece second = state.CurrentPiece;
    EXPECT_EQ((std::vector<std::int16_t>{second[0].Colour, second[1].Colour, second[2].Colour}),
              (std::vector<std::int16_t>{4, 5, 6}));
    for (std::int16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(second[i].X, 2);
        EXPECT_EQ(second[i].Y, i);
        // The new preview from the draws 0.1, 0.4 and 0.7: colours 1, 3 and 5.
        EXPECT_EQ(state.NextPiece[i].Colour, 1 + 2 * i);
    }
    EXPECT_EQ(rig.view.drawnPreview, state.NextPiece);
}

// The piece is moved to column 0 and lands there, away from the spawn cells; one gem is placed in
// column 2 at row 0, 1 or 2.
TEST(PieceOperations, AGemInAnySpawnCellBlocksTheSpawn) {
    for (int row : {0, 1, 2}) {
        GameRig rig;
        rig.SetUpAtStart({1, 2, 3}, {});
        rig.host.At(10, [&rig] {
            testing::ChangePosition(rig.game, [](GameState& state) {
                state.CurrentPiece = Piece{Block{0, 0, 1}, Block{0, 1, 2}, Block{0, 2, 3}};
            });
        });
        rig.host.At(20, [&rig, row] {
            testing::ChangePosition(rig.game, [row](GameState& state) { state.Grid[2][row] = 5; });
        });
        rig.At(30, keys::End);
        rig.QuitAt(5000);
        rig.Play();
        EXPECT_EQ(rig.game.State().GameOver, True) << row;
        // The game ends 801 ms after the landing at 30, and the clock stands there when Play
        // returns.
        EXPECT_EQ(rig.host.Now(), 30U + 801U) << row;
    }
}

// Each colour is the draw times six, cut down, plus one: 0.1666 gives 1, 0.1667 gives 2, 0.5 gives
// 4, and anything from 0.8334 to just below 1 gives 6.
TEST(PieceOperations, EveryDrawGivesAColourFromOneToSix) {
    const struct {
        float draw;
        std::int16_t colour;
    } cases[] = {
        {0.0F, 1}, {0.1666F, 1}, {0.1667F, 2}, {0.5F, 4}, {0.8334F, 6}, {std::nextafter(1.0F, 0.0F), 6},
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.host.scriptedDraws = {c.draw};
        EXPECT_EQ(rig.game.RandomColour(), c.colour) << c.draw;
    }
}

// No Play is run: the field shown before any game holds only colours 1 to 6, each one at least
// once, and the game counts as over.
TEST(PieceOperations, TheStartUpFieldIsFullOfGems) {
    GameRig rig(7);
    std::vector<int> seen(kColours + 1, 0);
    for (const auto& column : rig.game.State().Grid) {
        for (const auto cell : column) {
            ASSERT_GE(cell, 1);
            ASSERT_LE(cell, 6);
            ++seen[static_cast<std::size_t>(cell)];
        }
    }
    for (int colour = 1; colour <= kColours; ++colour) EXPECT_GT(seen[static_cast<std::size_t>(colour)], 0) << colour;
    EXPECT_EQ(rig.game.State().GameOver, True);
    EXPECT_EQ(rig.view.drawnGrid, rig.game.State().Grid);
}

// Play starts a game at time 0, so by 10 the field is empty and the counters read zero.
TEST(PieceOperations, NewGameClearsTheFieldAndShowsAFreshGame) {
    GameRig rig;
    rig.QuitAt(10);
    rig.Play();
    const GameState& state = rig.game.State();
    for (const auto& column : state.Grid)
        for (const auto cell : column) EXPECT_EQ(cell, 0);
    EXPECT_TRUE(rig.view.gameRunning);
    EXPECT_EQ(rig.view.notice, Notice::None);
    EXPECT_EQ(rig.view.score, 0);
    EXPECT_EQ(rig.view.level, 0);
    EXPECT_EQ(rig.view.combos, 0);
    // The first piece's top gem starts in column 2, row 0.
    EXPECT_EQ(state.CurrentPiece[0], (Block{2, 0, state.CurrentPiece[0].Colour}));
}

}  // namespace
}  // namespace lumivorne
