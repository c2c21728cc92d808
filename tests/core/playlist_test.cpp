// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/playlist.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace lumivorne {
namespace {

// A player as the playlist sees one: Play starts a file, a pause keeps it, and only the test ends a
// track. A file it was told is broken ends as unplayable, reported after Play has returned.
class FakePlayer : public MusicPlayer {
public:
    void Play(const std::string& path, Repeat repeat) override {
        fileName = path;
        this->repeat = repeat;
        playing = broken.count(path.substr(path.rfind('/') + 1)) == 0;
        unplayablePending = !playing;
        ++plays;
        ++operations;
    }
    void Pause() override {
        playing = false;
        ++operations;
    }
    void Resume() override {
        playing = !unplayablePending && broken.count(fileName.substr(fileName.rfind('/') + 1)) == 0;
        ++operations;
    }
    void Queue(const std::string& path) override { queued = path; }
    void OnTrackEnd(std::function<void(TrackEnd)> handler) override { onTrackEnd_ = std::move(handler); }

    void EndTrack() {
        ASSERT_TRUE(playing) << "a silent track cannot end";
        ASSERT_EQ(repeat, Repeat::Once) << "a repeating track never ends";
        onTrackEnd_(TrackEnd::Played);
    }
    // What the real player posts to the GUI thread, run as that thread would.
    void DeliverUnplayable() {
        for (int bound = 0; unplayablePending && bound < 100; ++bound) {
            unplayablePending = false;
            onTrackEnd_(TrackEnd::Unplayable);
        }
    }

    std::set<std::string> broken;
    std::string fileName;
    std::string queued;
    Repeat repeat = Repeat::Once;
    bool playing = false;
    bool unplayablePending = false;
    int plays = 0;
    int operations = 0;

private:
    std::function<void(TrackEnd)> onTrackEnd_;
};

// N: New Game, M: Music On clicked, E: the playing track ends.
void RunSteps(Playlist& playlist, FakePlayer& player, const char* steps) {
    player.DeliverUnplayable();
    for (const char* step = steps; *step != '\0'; ++step) {
        if (*step == 'N') playlist.StartGameMusic();
        if (*step == 'M') playlist.ToggleMusic();
        if (*step == 'E') player.EndTrack();
        player.DeliverUnplayable();
    }
}

struct Case {
    const char* steps;
    const char* heard;  // the player's file, and whether it plays
    bool playing;
};

class PlaylistCases : public ::testing::TestWithParam<Case> {};

TEST_P(PlaylistCases, PlaysTheRightTrack) {
    FakePlayer player;
    Playlist playlist(player, "/games/lumivorne/audio");
    playlist.LoadPlaylist();
    RunSteps(playlist, player, GetParam().steps);
    EXPECT_EQ(player.fileName, std::string("/games/lumivorne/audio/music/") + GetParam().heard);
    EXPECT_EQ(player.playing, GetParam().playing);
    EXPECT_EQ(playlist.MusicOn(), player.playing);
}

INSTANTIATE_TEST_SUITE_P(
    Playlist, PlaylistCases,
    ::testing::Values(
        // The title phase: the title track from start-up, repeating inside the player.
        Case{"", "track00.mid", true}, Case{"M", "track00.mid", false},
        // The game phase: track01 to track03, then track01 again, never the title track.
        Case{"N", "track01.mid", true}, Case{"NE", "track02.mid", true}, Case{"NEE", "track03.mid", true},
        Case{"NEEE", "track01.mid", true}, Case{"NEEEE", "track02.mid", true},
        // New Game with music off: the title is left silent, track01 waits for music on.
        Case{"MN", "track00.mid", false}, Case{"MNM", "track01.mid", true}, Case{"MNME", "track02.mid", true},
        // Music off and on again during a game: the same track.
        Case{"NEM", "track02.mid", false}, Case{"NEMM", "track02.mid", true}, Case{"NEMMMM", "track02.mid", true},
        // Music off and on in the title phase.
        Case{"MM", "track00.mid", true}, Case{"MMN", "track01.mid", true},
        // A later New Game changes nothing.
        Case{"NN", "track01.mid", true}, Case{"NEN", "track02.mid", true}, Case{"NENE", "track03.mid", true},
        Case{"NMN", "track01.mid", false}));

TEST(Playlist, TheTitleRepeatsAndTheGameTracksPlayOnce) {
    FakePlayer player;
    Playlist playlist(player, "/a");
    playlist.LoadPlaylist();
    EXPECT_EQ(player.repeat, Repeat::Forever);
    playlist.StartGameMusic();
    EXPECT_EQ(player.repeat, Repeat::Once);
}

// What waits in the player to follow the track playing, so the two join without a gap.
TEST(Playlist, EachGameTrackHasTheNextOneInTheRoundQueuedAndTheTitleNone) {
    FakePlayer player;
    Playlist playlist(player, "/a");
    playlist.LoadPlaylist();
    EXPECT_EQ(player.queued, "");
    for (const char* next : {"track02.mid", "track03.mid", "track01.mid", "track02.mid"}) {
        if (player.fileName == "/a/music/track00.mid") {
            playlist.StartGameMusic();
        } else {
            player.EndTrack();
        }
        EXPECT_EQ(player.queued, std::string("/a/music/") + next) << "while " << player.fileName << " plays";
    }
}

TEST(Playlist, ALaterNewGameNeitherStopsNorChangesTheMusic) {
    FakePlayer player;
    Playlist playlist(player, "/a");
    playlist.LoadPlaylist();
    playlist.StartGameMusic();
    player.EndTrack();
    const int before = player.operations;
    playlist.StartGameMusic();
    playlist.StartGameMusic();
    EXPECT_EQ(player.operations, before);
}

struct BrokenCase {
    std::set<std::string> broken;
    const char* steps;
    const char* heard;  // the player's file at the end
    bool playing;
    int plays;  // how often Play was called: bounded, never a loop
};

class BrokenTracks : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTracks, ArePassedOverAndNeverRetriedInALoop) {
    FakePlayer player;
    player.broken = GetParam().broken;
    Playlist playlist(player, "/a");
    playlist.LoadPlaylist();
    RunSteps(playlist, player, GetParam().steps);
    EXPECT_EQ(player.fileName, std::string("/a/music/") + GetParam().heard);
    EXPECT_EQ(player.playing, GetParam().playing);
    EXPECT_EQ(player.plays, GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(
    Playlist, BrokenTracks,
    ::testing::Values(
        // A broken title stays silent until the first game, whose music plays.
        BrokenCase{{"track00.mid"}, "", "track00.mid", false, 1},
        BrokenCase{{"track00.mid"}, "N", "track01.mid", true, 2},
        BrokenCase{{"track00.mid"}, "MM", "track00.mid", false, 1},
        // A broken game track is passed over, wherever it comes in the round.
        BrokenCase{{"track01.mid"}, "N", "track02.mid", true, 3},
        BrokenCase{{"track02.mid"}, "NE", "track03.mid", true, 4},
        BrokenCase{{"track03.mid"}, "NEE", "track01.mid", true, 5},
        BrokenCase{{"track03.mid"}, "NEEE", "track02.mid", true, 6},
        BrokenCase{{"track01.mid", "track02.mid"}, "N", "track03.mid", true, 4},
        BrokenCase{{"track01.mid", "track02.mid"}, "NE", "track03.mid", true, 7},
        // Every game track broken: each is tried once, then silence, also after music off and on.
        BrokenCase{{"track01.mid", "track02.mid", "track03.mid"}, "N", "track03.mid", false, 4},
        BrokenCase{{"track01.mid", "track02.mid", "track03.mid"}, "NMM", "track03.mid", false, 4},
        BrokenCase{{"track00.mid", "track01.mid", "track02.mid", "track03.mid"}, "NN", "track03.mid", false, 4}));

}  // namespace
}  // namespace lumivorne
