// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highscore_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumivorne {
namespace {

// Qualifies and stores each score in turn, with a fresh flag each time so every score counts as a
// new game; every score in kFull reaches a rank, so each one is stored.
HighscoreTable TableOf(const std::vector<std::int32_t>& scores) {
    HighscoreTable table;
    for (const auto score : scores) {
        // Zero marks a game not yet ranked; QualifyHighscore sets it to -1 once the game reaches a
        // rank.
        std::int16_t fresh = 0;
        table.QualifyHighscore(fresh, score);
        table.StoreHighscore("p" + std::to_string(score), table.HighscoreAchieved());
    }
    return table;
}

std::vector<std::int32_t> Scores(const HighscoreTable& table) {
    std::vector<std::int32_t> scores;
    for (int rank = 1; rank <= HighscoreTable::kRanks; ++rank) scores.push_back(table.Entry(rank).Score);
    return scores;
}

// Ten descending scores fill every rank, from 1000 at rank 1 down to 100 at rank 10.
const std::vector<std::int32_t> kFull{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};

// A score takes the rank of the first entry strictly below it: 900 ties rank 2 and so gets rank 3,
// 100 ties the last entry and gets no rank (0), and 0 on an empty table ranks nowhere because
// empty entries hold 0.
TEST(HighscoreTable, RanksTheFirstStrictlyLowerEntry) {
    const HighscoreTable full = TableOf(kFull);
    const HighscoreTable empty;
    struct Case {
        const HighscoreTable& table;
        std::int32_t score;
        int rank;
    } cases[] = {
        {empty, 30, 1}, {empty, 0, 0}, {full, 900, 3}, {full, 1001, 1}, {full, 150, 10},
        {full, 100, 0}, {full, 99, 0}, {full, 0, 0},   {full, 950, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.table.RankForScore(c.score), c.rank) << c.score;
}

// Storing at rank 3 moves 900 to 200 down one place and drops 100; the older 900 keeps rank 2.
TEST(HighscoreTable, StoringInsertsBelowEqualScoresAndDropsTheLast) {
    HighscoreTable table = TableOf(kFull);
    std::int16_t newHighscore = 0;
    table.QualifyHighscore(newHighscore, 900);
    ASSERT_EQ(newHighscore, -1);
    ASSERT_EQ(table.HighscoreAchieved().Rank, 3);
    table.StoreHighscore("Ann", table.HighscoreAchieved());
    EXPECT_EQ(Scores(table), (std::vector<std::int32_t>{1000, 900, 900, 800, 700, 600, 500, 400, 300, 200}));
    EXPECT_EQ(table.Entry(3), (HighscoreEntry{"Ann", 900}));
    EXPECT_EQ(table.Entry(2).Name, "p900");
}

// Rank 10 is the last place: 150 replaces 100 and nothing above it moves.
TEST(HighscoreTable, RankTenIsOverwrittenWithoutMovingAnything) {
    HighscoreTable table = TableOf(kFull);
    std::int16_t newHighscore = 0;
    table.QualifyHighscore(newHighscore, 150);
    table.StoreHighscore("Bo", table.HighscoreAchieved());
    EXPECT_EQ(Scores(table), (std::vector<std::int32_t>{1000, 900, 800, 700, 600, 500, 400, 300, 200, 150}));
}

TEST(HighscoreTable, QualifyingRanksAGameOnceAndNeverTouchesTheTable) {
    HighscoreTable table = TableOf(kFull);
    std::int16_t newHighscore = 0;
    table.QualifyHighscore(newHighscore, 650);
    const HighscoreClaim first = table.HighscoreAchieved();
    // The flag is still -1 from the 650, so 5000 is not ranked again.
    table.QualifyHighscore(newHighscore, 5000);  // the same game again: already ranked
    EXPECT_EQ(table.HighscoreAchieved().Rank, first.Rank);
    EXPECT_EQ(table.HighscoreAchieved().Score, 650);
    EXPECT_EQ(Scores(table), kFull);  // declining the dialog leaves it as it was

    // A new game, but 100 only ties the last entry; its flag stays 0 and the 650 claim waits on.
    std::int16_t low = 0;
    table.QualifyHighscore(low, 100);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(table.HighscoreAchieved().Score, 650);  // kept until a game reaches a rank
}

// MoveHighscores copies each entry from the rank downward one place, leaving the rank's own entry
// doubled; rank 10, 0 and 11 change nothing.
TEST(HighscoreTable, MovingShiftsFromTheRankDown) {
    struct Case {
        int rank;
        std::vector<std::int32_t> after;
    } cases[] = {
        {1, {1000, 1000, 900, 800, 700, 600, 500, 400, 300, 200}},
        {9, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 200}},
        {10, kFull},
        {0, kFull},
        {11, kFull},
    };
    for (const Case& c : cases) {
        HighscoreTable table = TableOf(kFull);
        table.MoveHighscores(c.rank);
        EXPECT_EQ(Scores(table), c.after) << c.rank;
    }
}

// The claim was ranked 6 against the full table, yet after clearing it lands at rank 1, above
// entries that all hold 0.
TEST(HighscoreTable, AClearedTableTakesTheWaitingEntryAtTheTop) {
    HighscoreTable table = TableOf(kFull);
    std::int16_t newHighscore = 0;
    table.QualifyHighscore(newHighscore, 550);
    ASSERT_EQ(table.HighscoreAchieved().Rank, 6);
    table.ClearHighscores();
    EXPECT_EQ(Scores(table), std::vector<std::int32_t>(10, 0));
    table.StoreHighscore("Cy", table.HighscoreAchieved());
    EXPECT_EQ(table.Entry(1), (HighscoreEntry{"Cy", 550}));
    EXPECT_EQ(table.Entry(2).Score, 0);
    // 30 is strictly above the zeros below Cy, so it ranks second.
    EXPECT_EQ(table.RankForScore(30), 2);
}

// The claim is taken before the second game qualifies; storing it writes its own 300, not the
// later 60.
TEST(HighscoreTable, AClaimStoresItsOwnScoreWhateverCameAfter) {
    HighscoreTable table;
    std::int16_t firstGame = 0;
    table.QualifyHighscore(firstGame, 300);
    const HighscoreClaim claim = table.HighscoreAchieved();
    std::int16_t secondGame = 0;
    table.QualifyHighscore(secondGame, 60);
    table.StoreHighscore("Di", claim);
    EXPECT_EQ(table.Entry(1), (HighscoreEntry{"Di", 300}));
}

}  // namespace
}  // namespace lumivorne
