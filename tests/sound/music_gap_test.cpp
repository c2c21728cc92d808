// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/sound_director.h"
#include "disk_output_rig.h"
#include "sound/sound_streams.h"
#include "test_audio_files.h"

namespace lumivorne {
namespace {

using namespace std::chrono_literals;

constexpr int kTrackMs = 600;
// A4, C5, E5, G5: the title and the three game tracks, told apart by ear.
constexpr int kPitches[] = {69, 72, 76, 79};
// The drawbar organ stops the moment its key is let go, so a gap shows as silence.
constexpr int kOrgan = 16;
constexpr std::uintmax_t kBytesPerMs = testing::kBytesPerSecond / 1000;

double Frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

enum class Path { Rendered, Live };

class MusicGapTest : public testing::DiskOutputTest, public ::testing::WithParamInterface<Path> {
protected:
    // Each track is one tone held from its first moment to its last. Returns the audio folder.
    std::string WriteTracks(Path path) {
        const std::string audio = folder_ + "/audio";
        testing::WriteAudioFolder(audio, 1000);
        for (int track = 0; track <= 3; ++track) {
            const std::string name = audio + "/music/track0" + std::to_string(track);
            testing::WriteHeldNote(name + ".mid", kTrackMs, kPitches[track], kOrgan);
            frequencies_.push_back(Frequency(kPitches[track]));
            if (path == Path::Rendered) {
                EXPECT_TRUE(testing::WriteRendering(name + ".flac", kTrackMs, frequencies_.back()));
            }
        }
        return audio;
    }
    // The title starts once the device (and for the live path the SoundFont) is ready.
    void WaitForTheTitle() {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (Written() < 4096 || testing::Peak(LeftChannel(Written() - 4096, 4096)) == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the title never started";
            calls_.RunFor(20ms);
        }
    }

    std::vector<double> frequencies_;
};

// The title loops, then the game tracks follow each other round. Whatever silence lies between the
// pieces is the player's.
TEST_P(MusicGapTest, TheNextMusicFollowsTheLastWithoutAGap) {
    const std::string audio = WriteTracks(GetParam());
    {
        SoundStreams output(calls_.Poster(), {});
        SoundDirector sound(output, output.Music(), audio);
        ASSERT_TRUE(output.WaitUntilOpen());
        WaitForTheTitle();
        RunUntilWritten(Written() + 2000 * kBytesPerMs);
        sound.StartGameMusic();
        RunUntilWritten(Written() + (4 * kTrackMs + 300) * kBytesPerMs);
    }
    const testing::Listening heard = testing::Listen(LeftChannel(0, Written()), frequencies_);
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

// Music off fades the music out and music on fades it in: a cut mid-note is a click.
TEST_P(MusicGapTest, MusicOffAndOnFadeInsteadOfCutting) {
    const std::string audio = WriteTracks(GetParam());
    SoundStreams output(calls_.Poster(), {});
    SoundDirector sound(output, output.Music(), audio);
    ASSERT_TRUE(output.WaitUntilOpen());
    WaitForTheTitle();
    RunUntilWritten(Written() + 1000 * kBytesPerMs);
    const std::uintmax_t off = Written();
    sound.ToggleMusic();
    RunUntilWritten(off + 300 * kBytesPerMs);
    const std::uintmax_t on = Written();
    sound.ToggleMusic();
    RunUntilWritten(on + 300 * kBytesPerMs);

    const std::vector<std::int16_t> stopping = LeftChannel(off, on - off);
    const auto lastSound = std::find_if(stopping.rbegin(), stopping.rend(), [](std::int16_t s) { return s != 0; });
    ASSERT_NE(lastSound, stopping.rend()) << "no music before music off";
    const std::size_t silentFrom = static_cast<std::size_t>(stopping.rend() - lastSound);
    ASSERT_LT(silentFrom, stopping.size()) << "music off left the music playing";
    const int full = testing::Peak(
        std::vector<std::int16_t>(stopping.begin(), stopping.begin() + std::min<std::size_t>(silentFrom, 441)));
    const std::size_t edge = testing::kRate / 500;  // 2 ms
    ASSERT_GT(silentFrom, edge);
    EXPECT_LE(testing::Peak(std::vector<std::int16_t>(stopping.begin() + static_cast<long>(silentFrom - edge),
                                                      stopping.begin() + static_cast<long>(silentFrom))),
              full / 4)
        << "the last 2 ms before music off's silence, against the music's " << full;

    const std::vector<std::int16_t> starting = LeftChannel(on, Written() - on);
    const auto firstSound = std::find_if(starting.begin(), starting.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_LT(static_cast<std::size_t>(starting.end() - firstSound), starting.size() + 1);
    ASSERT_GT(static_cast<std::size_t>(starting.end() - firstSound), edge) << "music on left the music silent";
    EXPECT_LE(testing::Peak(std::vector<std::int16_t>(firstSound, firstSound + static_cast<long>(edge))), full / 4)
        << "the first 2 ms after music on, against the music's " << full;
}

// A track that cannot be played costs that track only: New Game goes on to track02, and after
// track03 the round passes over track01 to track02 again.
TEST_P(MusicGapTest, ABrokenTrackSkipsOnlyItself) {
    const std::string audio = WriteTracks(GetParam());
    std::filesystem::remove(audio + "/music/track01.flac");
    {
        std::ofstream junk(audio + "/music/track01.mid", std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 3000; ++i) junk.put(static_cast<char>(i * 37 % 251));
    }
    testing::FaultLines faults;
    {
        SoundStreams output(calls_.Poster(), faults.Reporting());
        SoundDirector sound(output, output.Music(), audio);
        ASSERT_TRUE(output.WaitUntilOpen());
        WaitForTheTitle();
        RunUntilWritten(Written() + 1000 * kBytesPerMs);
        sound.StartGameMusic();
        RunUntilWritten(Written() + (3 * kTrackMs + 700) * kBytesPerMs);
    }
    const std::vector<int> sequence = testing::Sequence(testing::Listen(LeftChannel(0, Written()), frequencies_));
    ASSERT_GE(sequence.size(), 4u);
    EXPECT_EQ(std::vector<int>(sequence.begin(), sequence.begin() + 4), (std::vector<int>{0, 2, 3, 2}))
        << "the title, then track02, track03 and track02 again";
    const std::vector<std::string> lines = faults.Lines();
    ASSERT_EQ(lines.size(), 1u) << "told once, however often its turn comes";
    EXPECT_NE(lines[0].find("track01.mid"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Sound, MusicGapTest, ::testing::Values(Path::Rendered, Path::Live),
                         [](const auto& info) { return info.param == Path::Rendered ? "Rendered" : "Live"; });

// New Game fades the title out over 0.3 to 0.5 s before track01 begins; from then on each game
// track meets the next to the sample, as the title meets its own start.
TEST_F(MusicGapTest, TheTitleFadesIntoTheGameWhoseTracksJoinToTheSample) {
    const std::string audio = WriteTracks(Path::Rendered);
    SoundStreams output(calls_.Poster(), {});
    SoundDirector sound(output, output.Music(), audio);
    ASSERT_TRUE(output.WaitUntilOpen());
    WaitForTheTitle();
    RunUntilWritten(Written() + 1000 * kBytesPerMs);
    const std::uintmax_t newGame = Written();
    sound.StartGameMusic();
    RunUntilWritten(newGame + (4 * kTrackMs + 400) * kBytesPerMs);

    // The title's level from New Game on, in 5 ms steps, until it is gone.
    const std::vector<std::int16_t> fading = LeftChannel(newGame, 700 * kBytesPerMs);
    const std::size_t window = testing::kRate / 200;
    const int full =
        testing::Peak(std::vector<std::int16_t>(fading.begin(), fading.begin() + static_cast<long>(window)));
    std::size_t fallingFrom = 0;
    std::size_t goneAt = 0;
    for (std::size_t at = 0; at + window <= fading.size() && goneAt == 0; at += window) {
        const int peak = testing::Peak(std::vector<std::int16_t>(fading.begin() + static_cast<long>(at),
                                                                 fading.begin() + static_cast<long>(at + window)));
        if (fallingFrom == 0 && peak < full * 9 / 10) fallingFrom = at;
        if (peak < full / 50) goneAt = at;
    }
    const double fadeMs = 1000.0 * static_cast<double>(goneAt - fallingFrom) / testing::kRate;
    EXPECT_GE(fadeMs, 300) << "the title's fade";
    EXPECT_LE(fadeMs, 500) << "the title's fade";

    // Three changes of game track: 01 to 02, 02 to 03, 03 to 01. Exact zeros between them are a
    // gap; within a tone at most one sample rounds to zero at a crossing.
    const std::vector<std::int16_t> game = LeftChannel(newGame + 500 * kBytesPerMs, (3 * kTrackMs + 300) * kBytesPerMs);
    std::size_t zeros = 0;
    std::size_t longestZeros = 0;
    for (std::int16_t sample : game) {
        zeros = sample == 0 ? zeros + 1 : 0;
        longestZeros = std::max(longestZeros, zeros);
    }
    EXPECT_LE(longestZeros, 2u) << "samples of silence in a row between game tracks";
    const std::vector<int> heard = testing::Sequence(testing::Listen(game, frequencies_));
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(std::vector<int>(heard.begin(), heard.begin() + 4), (std::vector<int>{1, 2, 3, 1}))
        << "the game tracks round";
}

}  // namespace
}  // namespace lumivorne
