// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/key_codes.h"
#include "support/game_rig.h"

namespace lumivorne {
namespace {

using testing::GameRig;

// Each case scripts the game into one state, interrupts it at interruptAt, and lists in spawns the
// times at which the interrupted game showed a piece before that.
struct StateCase {
    const char* name;
    std::function<void(GameRig&)> script;
    std::uint64_t interruptAt;
    // When the interrupted game's frames have unwound: at once, or when its window closes.
    std::uint64_t unwoundAt;
    std::vector<std::uint64_t> spawns;  // of the interrupted game
};

// Built once on first use and shared by both loops below; every case still runs against a fresh
// GameRig, so one script never leaves anything behind for the next.
const std::vector<StateCase>& States() {
    static const std::vector<StateCase> cases{
        {"waiting", [](GameRig&) {}, 300, 300, {0}},
        {"paused", [](GameRig& rig) { rig.At(100, keys::P); }, 300, 300, {0}},
        {"inside a clearing hold",
         [](GameRig& rig) {
             // Three 4s dropped by End at 100 clear as a column, and the hold that follows lasts
             // until 601, so an interruption at 300 lands inside it.
             rig.SetUpAtStart({4, 4, 4}, {});
             rig.At(100, keys::End);
         },
         300,
         300,
         {0}},
        {"in the final wait after a blocked spawn",
         [](GameRig& rig) {
             // The piece rests on the gem at row 3 from the start and lands at the step at 801;
             // the piece spawned then has its cells filled, so at 1000 the game is in the wait
             // that follows.
             rig.SetUpAtStart({2, 3, 4}, {{2, 3, 1}});
         },
         1000,
         1000,
         {0, 801}},
        {"while a modal window is open",
         [](GameRig& rig) {
             // H at 100 opens a window that stays open 500 ms, so it closes at 600; that is when
             // the interrupted game's frames can unwind.
             rig.KeepModalOpenFor(500);
             rig.At(100, keys::H);
         },
         300,
         600,
         {0}},
    };
    return cases;
}

// deepest is captured by reference, so it must outlive the rig's Play; it keeps the greatest frame
// depth seen after any host event.
void TrackDepth(GameRig& rig, int& deepest) {
    rig.host.afterEvent = [&rig, &deepest] { deepest = std::max(deepest, rig.game.GameFrameDepth()); };
}

TEST(Abandonment, NewGameInAnyStateStartsACleanGame) {
    for (const StateCase& c : States()) {
        GameRig rig;
        int deepest = 0;
        TrackDepth(rig, deepest);
        c.script(rig);
        // NewGame is called from inside a running game's own event, as a menu command would be.
        rig.host.At(c.interruptAt, [&rig] { rig.game.NewGame(); });
        // A new piece starts in column 2, so one Left 100 ms after the old game has unwound should
        // leave it in column 1.
        rig.At(c.unwoundAt + 100, keys::Left);
        rig.QuitAt(c.unwoundAt + 150);
        rig.Play();

        const GameState& state = rig.game.State();
        // The old game's spawns, then the new game's first piece, which appears only once the old
        // frames have gone, at unwoundAt.
        std::vector<std::uint64_t> spawns = c.spawns;
        spawns.push_back(c.unwoundAt);
        EXPECT_EQ(rig.view.spawnTimes, spawns) << c.name;
        EXPECT_EQ(state.CurrentPiece[0].X, 1) << c.name << ": keys work in the new game";
        EXPECT_EQ(state.Paused, False) << c.name;
        EXPECT_EQ(state.Clearing, False) << c.name;
        EXPECT_EQ(state.Score, 0) << c.name;
        EXPECT_EQ(state.Grid, Grid{}) << c.name;
        EXPECT_EQ(rig.view.notice, Notice::None) << c.name << ": no Game Over for the abandoned game";
        EXPECT_EQ(std::count(rig.audio.effects.begin(), rig.audio.effects.end(), Effect::GameOver), 0) << c.name;
        EXPECT_EQ(rig.windows.modelessHighscores, 0) << c.name;
        EXPECT_TRUE(rig.windows.dialogs.empty()) << c.name;
        // A depth of 1 shows the new game never ran inside the abandoned game's frame.
        EXPECT_EQ(deepest, 1) << c.name;
    }
}

TEST(Abandonment, QuitEndsAtOnceInAnyState) {
    for (const StateCase& c : States()) {
        GameRig rig;
        c.script(rig);
        rig.QuitAt(c.interruptAt);
        // This New Game comes after Quit; it must start nothing, so no spawn is added and the
        // clock stops at unwoundAt.
        rig.host.At(c.interruptAt + 1, [&rig] { rig.game.NewGame(); });
        rig.Play();
        // For the modal case Play still ends only when the window closes at 600; the other states
        // end at the moment of Quit.
        EXPECT_EQ(rig.host.Now(), c.unwoundAt) << c.name;
        EXPECT_EQ(rig.view.spawnTimes, c.spawns) << c.name;
        EXPECT_EQ(std::count(rig.audio.effects.begin(), rig.audio.effects.end(), Effect::GameOver), 0) << c.name;
        EXPECT_EQ(rig.windows.modelessHighscores, 0) << c.name;
        EXPECT_EQ(rig.game.GameFrameDepth(), 0) << c.name;
    }
}

TEST(Abandonment, KeysAreInertUntilTheNewGameBegins) {
    GameRig rig;
    rig.KeepModalOpenFor(500);
    rig.At(100, keys::H);
    // At 200 the window opened at 100 is still open until 600.
    rig.host.At(200, [&rig] {
        rig.game.NewGame();
        // Still inside the abandoned game's window: nothing of the old game moves, one at a time
        // so that two pause toggles cannot cancel out.
        const Piece piece = rig.game.State().CurrentPiece;
        const auto paused = rig.game.State().Paused;
        rig.game.KeyDown(keys::P);
        EXPECT_EQ(rig.game.State().Paused, paused) << "P";
        rig.game.PauseCommand();
        EXPECT_EQ(rig.game.State().Paused, paused) << "Pause command";
        rig.game.KeyDown(keys::Left);
        EXPECT_EQ(rig.game.State().CurrentPiece, piece) << "Left";
    });
    rig.QuitAt(700);
    rig.Play();
    // The new game began once the window had closed.
    ASSERT_FALSE(rig.view.spawnTimes.empty());
    EXPECT_GE(rig.view.spawnTimes.back(), 600U);
}

// Each game gets a 40 ms slot: End at +3, every third a pause at +5, and New Game at +7 to +36, so
// interruptions fall at every phase of a landing and its holds.
TEST(Abandonment, TenThousandNewGamesNeverNest) {
    GameRig rig;
    rig.host.drawSpan = 0.34F;  // two colours: runs, cascades and holds everywhere
    int deepest = 0;
    TrackDepth(rig, deepest);
    constexpr int kGames = 10000;
    for (int i = 0; i < kGames; ++i) {
        const std::uint64_t t = static_cast<std::uint64_t>(i) * 40;
        rig.At(t + 3, keys::End);
        if (i % 3 == 0) rig.host.At(t + 5, [&rig] { rig.game.PauseCommand(); });
        rig.host.At(t + 7 + static_cast<std::uint64_t>(i % 30), [&rig] { rig.game.NewGame(); });
    }
    // Quits 100 ms after the last slot, leaving time for the last game to spawn.
    rig.QuitAt(kGames * 40 + 100);
    rig.Play();
    EXPECT_EQ(deepest, 1);
    EXPECT_LE(rig.host.maxPumpDepth, 2);  // the step wait, and a clearing hold inside it
    // At least one spawn per game shows each New Game did start a game.
    EXPECT_GE(rig.view.spawnTimes.size(), static_cast<std::size_t>(kGames));
}

}  // namespace
}  // namespace lumivorne
