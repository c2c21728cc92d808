// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/key_codes.h"
#include "support/game_position.h"
#include "support/game_rig.h"

namespace lumivorne {
namespace {

using testing::ClearedCell;
using testing::GameRig;

// The moment the second piece of the game appeared.
std::uint64_t SecondSpawn(const GameRig& rig) { return rig.view.spawnTimes.size() > 1 ? rig.view.spawnTimes[1] : 0; }

// Each case drops its piece with End at 100, presses Left at 300 and quits at 1200.
TEST(LandPiece, ALandingClicksThenClearsAndHoldsEachPass) {
    const struct {
        const char* name;
        // Colours from the top gem down; the piece starts in column 2 on rows 0 to 2.
        std::initializer_list<std::int16_t> piece;
        std::initializer_list<GameRig::Gem> gems;
        // Each cleared cell is x, y, colour and the time of its pass; a pass holds 501 ms, so
        // passes fall at 100 and 601 and the next spawn follows the last hold.
        std::vector<ClearedCell> cleared;
        std::vector<Effect> effects;
        std::uint64_t secondSpawn;
        std::int32_t score;
        std::initializer_list<GameRig::Gem> left;  // the field once all has settled
        // With no run the new piece spawned at 100 and Left moves it to 1; during a hold the piece
        // stays in column 2.
        int pieceColumn;                           // after Left at 300 ms: ignored during a hold, a move otherwise
        int restRow;                               // of the landed piece's bottom gem
    } cases[] = {
        {"no run: only a click",
         {1, 2, 3},
         {},
         {},
         {Effect::Click},
         100,
         0,
         {{2, 11, 1}, {2, 12, 2}, {2, 13, 3}},
         1,
         13},
        {"a column of three clears, holds and scores",
         {4, 4, 4},
         {},
         {{2, 11, 4, 100}, {2, 12, 4, 100}, {2, 13, 4, 100}},
         {Effect::Click, Effect::Combo},
         601,
         30,
         {},
         2,
         13},
        // The column of 3s clears, the 6 on top falls into the bottom row beside two more 6s.
        {"a cascade shows each pass and leaves no gap",
         {6, 3, 3},
         {{2, 13, 3}, {0, 13, 6}, {1, 13, 6}},
         {{2, 11, 3, 100}, {2, 12, 3, 100}, {2, 13, 3, 100}, {0, 13, 6, 601}, {1, 13, 6, 601}, {2, 13, 6, 601}},
         {Effect::Click, Effect::Combo, Effect::Combo},
         1102,
         60,
         {},
         2,
         12},
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.SetUpAtStart(c.piece, c.gems);
        rig.At(100, keys::End);
        rig.At(300, keys::Left);
        rig.QuitAt(1200);
        // Taken before Play, so the count also covers the writes for the new game that Play starts
        // at time 0.
        const int writesBefore = rig.view.counterWrites;
        rig.Play();
        EXPECT_EQ(rig.view.clearedCells, c.cleared) << c.name;
        EXPECT_EQ(rig.audio.effects, c.effects) << c.name;
        // The screen hears of the landing once, with the piece where it came to rest.
        ASSERT_EQ(rig.view.landings.size(), 1U) << c.name;
        // Index 2 is the bottom gem: column 2, and row 12 when a gem sits beneath it in row 13.
        EXPECT_EQ(rig.view.landings[0][2].X, 2) << c.name;
        EXPECT_EQ(rig.view.landings[0][2].Y, c.restRow) << c.name;
        EXPECT_EQ(SecondSpawn(rig), c.secondSpawn) << c.name;
        const GameState& state = rig.game.State();
        EXPECT_EQ(state.Score, c.score) << c.name;
        // Each combo is worth 30, so the combo count is the score divided by 30.
        EXPECT_EQ(state.ComboCount, c.score / 30) << c.name;
        EXPECT_EQ(rig.view.score, c.score) << c.name;
        EXPECT_EQ(rig.view.combos, c.score / 30) << c.name;
        // The counters are written again after every landing, changed or not.
        EXPECT_GT(rig.view.counterWrites, writesBefore + 1) << c.name;
        Grid left{};
        // Grid is indexed by column, then row.
        for (const GameRig::Gem& gem : c.left) left[gem.X][gem.Y] = gem.Colour;
        EXPECT_EQ(state.Grid, left) << c.name;
        EXPECT_EQ(state.CurrentPiece[0].X, c.pieceColumn) << c.name;
    }
}

// A run longer than three counts once for each three in a row: four gems give 2 combos (60) and
// five give 3 (90); a row and a column sharing one gem clear 5 cells for 60.
TEST(LandPiece, ResolvesRunsAndCascades) {
    const struct {
        const char* name;
        std::initializer_list<std::int16_t> piece;
        std::initializer_list<GameRig::Gem> gems;
        std::int32_t score;
        int cellsCleared;
        std::uint64_t nextSpawn;
    } cases[] = {
        {"a row of four counts twice", {2, 5, 1}, {{0, 13, 1}, {1, 13, 1}, {3, 13, 1}}, 60, 4, 601},
        {"a row of five counts three times", {2, 5, 1}, {{0, 13, 1}, {1, 13, 1}, {3, 13, 1}, {4, 13, 1}}, 90, 5, 601},
        {"a row and a column through one gem", {1, 1, 1}, {{0, 13, 1}, {1, 13, 1}}, 60, 5, 601},
        // The column of 3s clears, the 6 on top falls into the bottom row beside two more 6s.
        {"a cascade holds twice", {6, 3, 3}, {{2, 13, 3}, {0, 13, 6}, {1, 13, 6}}, 60, 6, 1102},
        {"a run away from the piece counts too", {1, 2, 3}, {{5, 11, 4}, {4, 12, 4}, {3, 13, 4}}, 30, 3, 601},
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.SetUpAtStart(c.piece, c.gems);
        rig.At(100, keys::End);
        rig.QuitAt(1200);
        rig.Play();
        EXPECT_EQ(rig.game.State().Score, c.score) << c.name;
        EXPECT_EQ(rig.game.State().ComboCount, c.score / 30) << c.name;
        EXPECT_EQ(static_cast<int>(rig.view.clearedCells.size()), c.cellsCleared) << c.name;
        EXPECT_EQ(SecondSpawn(rig), c.nextSpawn) << c.name;
    }
}

// Ten combos are set at time 0, so the clear at 100 makes the eleventh, which moves the game to
// level 1.
TEST(LandPiece, TheEleventhComboRaisesTheLevelAndShortensTheWait) {
    GameRig rig;
    rig.SetUpAtStart({4, 4, 4}, {});
    rig.host.At(0, [&rig] {
        testing::ChangePosition(rig.game, [](GameState& state) {
            state.ComboCount = 10;
            state.Score = 300;
        });
    });
    rig.At(100, keys::End);
    std::uint64_t secondStep = 0;
    // Looks for the first step of the piece spawned at 601, taken from the moves after it whose
    // top gem has reached row 1.
    rig.host.At(1400, [&] {
        for (const auto& move : rig.view.pieceMoves)
            if (move.Time > 601 && move.Where[0].Y == 1) secondStep = move.Time;
    });
    rig.QuitAt(1500);
    rig.Play();
    EXPECT_EQ(rig.game.State().CurrentLevel, 1);
    EXPECT_EQ(rig.view.level, 1);
    // At level 1 a step takes 751 ms instead of the 800 of level 0.
    EXPECT_EQ(secondStep, 601U + 751U);
}

// The pause at 300 falls during the first hold; both passes still run, but no piece spawns until P
// at 2000.
TEST(LandPiece, APauseDuringTheHoldLetsTheCascadeFinishAndOwesTheSpawn) {
    GameRig rig;
    rig.SetUpAtStart({6, 3, 3}, {{2, 13, 3}, {0, 13, 6}, {1, 13, 6}});
    rig.At(100, keys::End);
    rig.host.At(300, [&rig] { rig.game.PauseCommand(); });
    std::size_t spawnsWhilePaused = 0;
    rig.host.At(1900, [&] { spawnsWhilePaused = rig.view.spawnTimes.size(); });
    rig.At(2000, keys::P);
    rig.QuitAt(3000);
    rig.Play();
    EXPECT_EQ(rig.game.State().Score, 60);  // both passes ran
    EXPECT_EQ(spawnsWhilePaused, 1U);
    EXPECT_EQ(SecondSpawn(rig), 2000U);
    // The last move comes at 2000 plus 801, the same delay after which a game's first piece takes
    // its first step.
    EXPECT_EQ(rig.view.pieceMoves.back().Time, 2801U);
}

// The piece spawned at time 0 falls unhurried; of all the expectations told to the audio, only one
// comes before the click.
TEST(LandPiece, TheSpeakersHearOfALandingOneStepAhead) {
    GameRig rig;
    rig.SetUpAtStart({1, 2, 3}, {});
    rig.QuitAt(12000);
    rig.Play();
    ASSERT_FALSE(rig.audio.effects.empty());
    EXPECT_EQ(rig.audio.effects.front(), Effect::Click);
    std::vector<testing::RecordingAudio::Expectation> beforeTheClick;
    for (const auto& expectation : rig.audio.expectations)
        if (expectation.effectsBefore == 0) beforeTheClick.push_back(expectation);
    // Only the last step of the fall, which ends in the landing: a step at level 0 lasts 800 ms.
    EXPECT_EQ(beforeTheClick, (std::vector<testing::RecordingAudio::Expectation>{{800, 800, 0}}));
}

// Alternating 1s and 5s in column 2 make no run, and the 6 at row 3 holds the piece; the window
// opened by H at 300 closes at 400, the landing clicks, and the next piece waits until P resumes
// the game at 3000.
TEST(LandPiece, APieceLandingJustAfterAWindowLeavesTheSpawnOwed) {
    GameRig rig;
    // The piece rests on a gem from the start, so the step due after the window lands it.
    rig.SetUpAtStart({2, 3, 4}, {{2, 13, 1},
                                 {2, 12, 5},
                                 {2, 11, 1},
                                 {2, 10, 5},
                                 {2, 9, 1},
                                 {2, 8, 5},
                                 {2, 7, 1},
                                 {2, 6, 5},
                                 {2, 5, 1},
                                 {2, 4, 5},
                                 {2, 3, 6}});
    // A draw of 0.5 gives colour 4.
    rig.host.scriptedDraws = {0.5F, 0.5F, 0.5F};
    rig.KeepModalOpenFor(100);
    rig.At(300, keys::H);
    rig.At(3000, keys::P);
    rig.QuitAt(3500);
    rig.Play();
    EXPECT_EQ(rig.audio.effects.front(), Effect::Click);
    EXPECT_EQ(SecondSpawn(rig), 3000U);
}

}  // namespace
}  // namespace lumivorne
