// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "disk_output_rig.h"
#include "sound/sound_director.h"
#include "sound/sdl_output.h"
#include "test_audio_files.h"

namespace lumivorne {
namespace {

using namespace std::chrono_literals;

constexpr int kTrackMs = 600;
// A4, C5, E5, G5: the title and the three game tracks, told apart by ear.
constexpr int kPitches[] = {69, 72, 76, 79};
// The drawbar organ stops the moment its key is let go, so a gap shows as silence.
constexpr int kOrgan = 16;

double Frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

enum class Path { Rendered, Live };

class MusicGapTest : public testing::DiskOutputTest, public ::testing::WithParamInterface<Path> {};

// Each track is one tone held from its first moment to its last; the title loops, then the game
// tracks follow each other round. Whatever silence lies between the pieces is the player's.
TEST_P(MusicGapTest, TheNextMusicFollowsTheLastWithoutAGap) {
    const std::string audio = folder_ + "/audio";
    testing::WriteAudioFolder(audio, 1000);
    std::vector<double> frequencies;
    for (int track = 0; track <= 3; ++track) {
        const std::string name = audio + "/music/track0" + std::to_string(track);
        testing::WriteHeldNote(name + ".mid", kTrackMs, kPitches[track], kOrgan);
        frequencies.push_back(Frequency(kPitches[track]));
        if (GetParam() == Path::Rendered) {
            ASSERT_TRUE(testing::WriteRendering(name + ".flac", kTrackMs, frequencies.back()));
        }
    }
    {
        SdlOutput output(calls_.Poster(), {});
        SoundDirector sound(output, output.Music(), audio);
        ASSERT_TRUE(output.WaitUntilOpen());
        // The title starts once the device (and for the live path the SoundFont) is ready.
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (Written() < 4096 || testing::Peak(LeftChannel(Written() - 4096, 4096)) == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the title never started";
            calls_.RunFor(20ms);
        }
        calls_.RunFor(2000ms);
        sound.StartGameMusic();
        calls_.RunFor(std::chrono::milliseconds(4 * kTrackMs + 300));
    }
    const testing::Listening heard = testing::Listen(LeftChannel(0, Written()), frequencies);
    const std::vector<int> sequence = testing::Sequence(heard);
    ASSERT_GE(sequence.size(), 5u);
    EXPECT_EQ(std::vector<int>(sequence.begin(), sequence.begin() + 5), (std::vector<int>{0, 1, 2, 3, 1}))
        << "the title, then the game tracks round";
    // The title sounded on past its end: it looped.
    std::size_t titleWindows = 0;
    for (int tone : heard.tones) titleWindows += tone == 0 ? 1 : 0;
    EXPECT_GE(titleWindows * 50, 2u * kTrackMs);
    EXPECT_LE(heard.longestSilenceMs, 150) << "the longest silence between two pieces";
}

INSTANTIATE_TEST_SUITE_P(Sound, MusicGapTest, ::testing::Values(Path::Rendered, Path::Live),
                         [](const auto& info) { return info.param == Path::Rendered ? "Rendered" : "Live"; });

}  // namespace
}  // namespace lumivorne
