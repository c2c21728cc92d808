// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/key_codes.h"
#include "support/game_position.h"
#include "support/game_rig.h"

namespace lumivorne {
namespace {

using testing::GameRig;

// Where the falling piece's top gem was drawn over time: one entry per moment, the last
// drawing of that moment.
using Track = std::vector<std::pair<std::uint64_t, int>>;

// A later drawing at the same time replaces the earlier one, so each moment keeps where the piece
// ended up; Where[0].Y is the top gem's row.
Track TopRows(const GameRig& rig) {
    Track track;
    for (const auto& move : rig.view.pieceMoves) {
        if (!track.empty() && track.back().first == move.Time) track.pop_back();
        track.emplace_back(move.Time, move.Where[0].Y);
    }
    return track;
}

struct TimingCase {
    const char* name;
    std::function<void(GameRig&)> script;
    std::uint64_t quitAt;
    Track expected;
};

// Captures rig by reference, which holds because the scheduled call runs inside rig.Play while rig
// is alive.
void PauseCommandAt(GameRig& rig, std::uint64_t time) {
    rig.host.At(time, [&rig] { rig.game.PauseCommand(); });
}

TEST(StepLoop, StepsComeWhenTheirPeriodHasPassed) {
    // A step falls due only once more than 800 ms have passed, which is why the traces read 0,
    // 801, 1602, 2403; an edited period does not shorten the wait already running, so SetPeriod(0,
    // 100) at 50 still steps at 801 and next at 902, 101 later.
    const TimingCase cases[] = {
        {"first step more than 800 ms after New Game", [](GameRig&) {}, 2500, {{0, 0}, {801, 1}, {1602, 2}, {2403, 3}}},
        {"Down during a wait keeps the deadline",
         [](GameRig& rig) {
             // Each Down drops the piece a row at once, yet the step still comes at 801, where New
             // Game set its deadline.
             for (int t : {100, 200, 300}) rig.At(t, keys::Down);
         },
         1000,
         {{0, 0}, {100, 1}, {200, 2}, {300, 3}, {801, 4}}},
        {"End lands at once and the next piece waits a full period",
         [](GameRig& rig) { rig.At(100, keys::End); },
         1000,
         {{0, 0}, {100, 0}, {901, 1}}},
        {"P skips the due step and resuming gives a full period",
         [](GameRig& rig) {
             // The pause at 300 comes before the step due at 801, so that step never happens;
             // resuming at 2000 starts a full wait, giving 2000 + 801 = 2801.
             rig.At(300, keys::P);
             rig.At(2000, keys::P);
         },
         3000,
         {{0, 0}, {2801, 1}}},
        {"the Pause command acts like P",
         [](GameRig& rig) {
             PauseCommandAt(rig, 300);
             PauseCommandAt(rig, 2000);
         },
         3000,
         {{0, 0}, {2801, 1}}},
        {"out of sight skips the due step as P, and P resumes with a full period",
         [](GameRig& rig) {
             // Pausing out of sight gives the same trace as P, and a later P resumes it.
             rig.host.At(300, [&rig] { rig.game.PauseOutOfSight(); });
             rig.At(2000, keys::P);
         },
         3000,
         {{0, 0}, {2801, 1}}},
        {"out of sight again keeps a paused game paused",
         [](GameRig& rig) {
             rig.At(300, keys::P);
             // A second pause out of sight leaves the game paused rather than resuming it, so
             // nothing after the start is drawn up to 3000.
             rig.host.At(1000, [&rig] { rig.game.PauseOutOfSight(); });
         },
         3000,
         {{0, 0}}},
        {"a window opened mid-wait lets the due step happen on time",
         [](GameRig& rig) {
             // The window opened at 300 closes at 500, before the 801 deadline, so the step comes
             // on time.
             rig.KeepModalOpenFor(200);
             rig.At(300, keys::H);
         },
         3000,
         {{0, 0}, {801, 1}}},
        {"a window closed after the deadline lets the due step happen at once",
         [](GameRig& rig) {
             // This window stays open until 1300, past the 801 deadline, so the due step comes the
             // moment it closes.
             rig.KeepModalOpenFor(1000);
             rig.At(300, keys::H);
         },
         3000,
         {{0, 0}, {1300, 1}}},
        {"P after a window resumes with a full period",
         [](GameRig& rig) {
             rig.KeepModalOpenFor(200);
             rig.At(300, keys::H);
             // P at 1500 resumes, and the next step comes a full 801 later, at 2301.
             rig.At(1500, keys::P);
         },
         2500,
         {{0, 0}, {801, 1}, {2301, 2}}},
        {"moving keys are ignored while paused",
         [](GameRig& rig) {
             rig.At(300, keys::P);
             // All five moving keys at 400 arrive while paused and draw nothing.
             for (int key : {keys::Left, keys::Right, keys::Down, keys::End, keys::Space}) rig.At(400, key);
         },
         1000,
         {{0, 0}}},
        {"an edited period applies from the next wait",
         [](GameRig& rig) { rig.host.At(50, [&rig] { rig.tables.Speeds.SetPeriod(0, 100); }); },
         1000,
         {{0, 0}, {801, 1}, {902, 2}}},
    };
    for (const TimingCase& c : cases) {
        // Each case gets a fresh rig, so no schedule, clock or table carries over between cases.
        GameRig rig;
        c.script(rig);
        rig.QuitAt(c.quitAt);
        rig.Play();
        EXPECT_EQ(TopRows(rig), c.expected) << c.name;
    }
}

TEST(StepLoop, KeepsTimeAcrossAWrapOfTheTickCounter) {
    // The tick counter starts 300 short of its 32-bit maximum, so it wraps during the first wait;
    // the steps must still fall at 801 and 1602.
    GameRig rig(1, 0xFFFFFFFFU - 300U);
    rig.QuitAt(1700);
    rig.Play();
    EXPECT_EQ(TopRows(rig), (Track{{0, 0}, {801, 1}, {1602, 2}}));
}

TEST(StepLoop, AWindowShowsPausedAndTheGameStaysPausedAfterwards) {
    GameRig rig;
    rig.KeepModalOpenFor(200);
    rig.At(300, keys::H);
    Notice duringWindow = Notice::None;
    // Read at 400, while the window opened at 300 is still open for another 100 ms.
    rig.host.At(400, [&] { duringWindow = rig.view.notice; });
    rig.QuitAt(5000);
    rig.Play();
    EXPECT_EQ(rig.windows.modalHighscores, 1);
    EXPECT_EQ(duringWindow, Notice::Paused);
    EXPECT_EQ(rig.view.notice, Notice::Paused);
    EXPECT_EQ(rig.game.State().Paused, True);
}

TEST(StepLoop, NothingAnswersBeforeTheFirstGame) {
    GameRig rig;
    const GameState before = rig.game.State();
    // Before any New Game, none of these keys, nor PauseCommand or PauseForWindow, may change the
    // state, open a window or show a notice.
    for (int key : {keys::Left, keys::Right, keys::Down, keys::End, keys::Space, keys::P, keys::H}) {
        rig.game.KeyDown(key);
    }
    rig.game.PauseCommand();
    rig.game.PauseForWindow();
    EXPECT_EQ(rig.game.State().Paused, False);
    EXPECT_EQ(rig.game.State().Grid, before.Grid);
    EXPECT_EQ(rig.windows.modalHighscores, 0);
    EXPECT_EQ(rig.view.notice, Notice::None);
}

TEST(StepLoop, ABlockedSpawnShowsThePieceForOnePeriodThenEndsTheGameOnce) {
    GameRig rig;
    // The first piece rests at once on a gem at (2, 3), lands a period later, and the next
    // spawn finds column 2 occupied.
    rig.SetUpAtStart({2, 3, 4}, {{2, 3, 1}});
    rig.At(1000, keys::Left);
    rig.At(1100, keys::P);
    rig.QuitAt(20000);
    rig.Play();

    // The run stops at 1602, the second step, long before the scripted quit at 20000; row 0 at 801
    // is the blocked piece shown for its one period.
    EXPECT_EQ(rig.host.Now(), 1602U);
    EXPECT_EQ(TopRows(rig), (Track{{0, 0}, {801, 0}}));
    EXPECT_EQ(rig.audio.effects, (std::vector<Effect>{Effect::Click, Effect::GameOver}));
    // Each a step ahead.
    EXPECT_EQ(rig.audio.expectations,
              (std::vector<testing::RecordingAudio::Expectation>{{800, 800, 0}, {800, 800, 1}}));
    EXPECT_EQ(rig.view.notice, Notice::GameOver);
    EXPECT_EQ(rig.view.highscoreRank, 0) << "no points, no place in the highscores";
    EXPECT_FALSE(rig.view.gameRunning);
    EXPECT_EQ(rig.windows.modelessHighscores, 1);
    EXPECT_TRUE(rig.windows.dialogs.empty());
    EXPECT_EQ(rig.game.State().GameOver, True);
}

TEST(StepLoop, ARankedGameOpensTheDialogWithItsClaim) {
    GameRig rig;
    // Three equal gems drop into an empty column: one combo, then the next piece lands on a gem
    // at (2, 3) left there to block the spawn after it.
    rig.host.scriptedDraws = {0.0F, 0.0F, 0.0F, 0.2F, 0.4F, 0.6F};  // the second piece: 2, 3, 4
    rig.SetUpAtStart({6, 6, 6}, {});
    rig.At(100, keys::End);
    // At 700, after End at 100 has landed the first piece and its combo has cleared, a gem is
    // placed at (2, 3) for the second piece to land on, which blocks the spawn after it.
    rig.host.At(700, [&rig] { testing::ChangePosition(rig.game, [](GameState& state) { state.Grid[2][3] = 5; }); });
    rig.QuitAt(20000);
    rig.Play();
    ASSERT_EQ(rig.windows.dialogs.size(), 1U);
    EXPECT_EQ(rig.windows.dialogs[0].Rank, 1);
    EXPECT_EQ(rig.windows.dialogs[0].Score, 30);
    EXPECT_EQ(rig.view.highscoreRank, 1);
    EXPECT_EQ(rig.windows.modelessHighscores, 0);
    EXPECT_EQ(rig.game.State().NewHighscore, True);
}

// Bright only while the score is above the stored best: 60 over 30 flashes, 30 equal to 30 does
// not, and over a best of 0 even 600 stays normal.
TEST(StepLoop, TheScoreFlashesOnlyWhileItBeatsTheBestScore) {
    const struct {
        std::int32_t best;
        std::int32_t score;
        ScoreColour afterOneStep;
    } cases[] = {
        {30, 60, ScoreColour::Bright},
        {30, 30, ScoreColour::Normal},
        {0, 600, ScoreColour::Normal},
    };
    for (const auto& c : cases) {
        GameRig rig;
        std::int16_t ranked = 0;
        // QualifyHighscore and StoreHighscore put the case's best score into the table under a
        // name before the game starts.
        rig.tables.HighscoreTable.QualifyHighscore(ranked, c.best);
        rig.tables.HighscoreTable.StoreHighscore("Ann", rig.tables.HighscoreTable.HighscoreAchieved());
        rig.host.At(
            0, [&rig, &c] { testing::ChangePosition(rig.game, [&c](GameState& state) { state.Score = c.score; }); });
        ScoreColour seen = ScoreColour::Normal;
        // Sampled at 900, after the first step at 801 and before the quit at 1000.
        rig.host.At(900, [&] { seen = rig.view.scoreColour; });
        rig.QuitAt(1000);
        rig.Play();
        EXPECT_EQ(seen, c.afterOneStep) << c.best << " " << c.score;
    }
}

TEST(StepLoop, AFinishedGameLeavesTheScoreInItsNormalColour) {
    GameRig rig;
    std::int16_t ranked = 0;
    rig.tables.HighscoreTable.QualifyHighscore(ranked, 30);
    rig.tables.HighscoreTable.StoreHighscore("Ann", rig.tables.HighscoreTable.HighscoreAchieved());
    // Bright after the step at 801 that lands the piece and blocks the next spawn.
    rig.SetUpAtStart({2, 3, 4}, {{2, 3, 1}});
    rig.host.At(0, [&rig] { testing::ChangePosition(rig.game, [](GameState& state) { state.Score = 90; }); });
    ScoreColour beforeEnd = ScoreColour::Normal;
    rig.host.At(900, [&] { beforeEnd = rig.view.scoreColour; });
    rig.Play();
    EXPECT_EQ(beforeEnd, ScoreColour::Bright);
    EXPECT_EQ(rig.view.scoreColour, ScoreColour::Normal);
}

}  // namespace
}  // namespace lumivorne
