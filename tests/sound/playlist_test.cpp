#include "sound/playlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivorne {
namespace {

// A player like the one the playlist was written for: a new name starts at once, a stop is
// silent until the next start or name, and only the test ends a track.
class FakePlayer : public MusicPlayer {
public:
    void SetFileName(const std::string& fileName) override {
        fileName_ = fileName;
        playing = true;
        ++operations;
    }
    std::string FileName() const override { return fileName_; }
    void Play() override {
        playing = true;
        ++operations;
    }
    void Stop() override {
        playing = false;
        ++operations;
    }
    void OnTrackEnd(std::function<void()> handler) override { onTrackEnd_ = std::move(handler); }

    void EndTrack() {
        ASSERT_TRUE(playing) << "a stopped track cannot end";
        onTrackEnd_();
    }

    bool playing = false;
    int operations = 0;

private:
    std::string fileName_;
    std::function<void()> onTrackEnd_;
};

struct Case {
    const char* steps;  // N: New Game, M: Music On clicked, E: the playing track ends
    const char* heard;  // the current file, and whether it plays
    bool playing;
};

class PlaylistCases : public ::testing::TestWithParam<Case> {};

TEST_P(PlaylistCases, PlaysTheRightTrack) {
    FakePlayer player;
    Playlist playlist(player, "/games/lumivorne/audio");
    playlist.LoadPlaylist();
    for (const char* step = GetParam().steps; *step != '\0'; ++step) {
        if (*step == 'N') playlist.StartGameMusic();
        if (*step == 'M') playlist.ToggleMusic();
        if (*step == 'E') player.EndTrack();
    }
    EXPECT_EQ(player.FileName(), std::string("/games/lumivorne/audio/music/") + GetParam().heard);
    EXPECT_EQ(player.playing, GetParam().playing);
    EXPECT_EQ(playlist.MusicOn(), player.playing);
}

INSTANTIATE_TEST_SUITE_P(
    Playlist, PlaylistCases,
    ::testing::Values(
        // The title phase: the title track from start-up, again after each end.
        Case{"", "track00.mid", true}, Case{"E", "track00.mid", true}, Case{"EEE", "track00.mid", true},
        // The game phase: track01 to track03, then track01 again, never the title track.
        Case{"N", "track01.mid", true}, Case{"NE", "track02.mid", true}, Case{"NEE", "track03.mid", true},
        Case{"NEEE", "track01.mid", true}, Case{"ENEEEE", "track02.mid", true},
        // New Game with music off: track01 is current and silent until music is on again.
        Case{"MN", "track01.mid", false}, Case{"MNM", "track01.mid", true}, Case{"MNME", "track02.mid", true},
        // Music off and on again during a game: the same track.
        Case{"NEM", "track02.mid", false}, Case{"NEMM", "track02.mid", true}, Case{"NEMMMM", "track02.mid", true},
        // Music off and on in the title phase.
        Case{"MM", "track00.mid", true}, Case{"MMN", "track01.mid", true},
        // A later New Game changes nothing.
        Case{"NN", "track01.mid", true}, Case{"NEN", "track02.mid", true}, Case{"NENE", "track03.mid", true},
        Case{"NMN", "track01.mid", false}));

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

}  // namespace
}  // namespace lumivorne
