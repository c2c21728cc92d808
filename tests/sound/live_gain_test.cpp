// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/live_gain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "core/sound_director.h"
#include "disk_output_rig.h"
#include "sound/sound_streams.h"
#include "test_audio_files.h"

namespace lumivorne {
namespace {

using namespace std::chrono_literals;

constexpr int kOrgan = 16;

std::vector<char> Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteLevel(const std::string& path, std::uint64_t hash, double gain) {
    std::ofstream(path) << std::hex << hash << std::dec << ' ' << gain << '\n';
}

// The median of the peaks of 10 ms windows: the held note's level, whatever a join adds to it.
int TypicalPeak(const std::vector<std::int16_t>& samples) {
    const std::size_t window = testing::kRate / 100;
    std::vector<int> peaks;
    for (std::size_t at = 0; at + window <= samples.size(); at += window) {
        peaks.push_back(testing::Peak(std::vector<std::int16_t>(samples.begin() + static_cast<long>(at),
                                                                samples.begin() + static_cast<long>(at + window))));
    }
    std::nth_element(peaks.begin(), peaks.begin() + static_cast<long>(peaks.size() / 2), peaks.end());
    return peaks[peaks.size() / 2];
}

using LiveGainTest = testing::DiskOutputTest;

// The title is the file the build measured, at twice the synthesizer's gain; track01 has a level
// file too, but one measured on another file, as when a player puts their own MIDI file there.
// Both hold the same note.
TEST_F(LiveGainTest, OurTrackPlaysAtItsMeasuredGainAndAnyOtherFileAtTheSynthesizersOwn) {
    const std::string audio = folder_ + "/audio";
    testing::WriteAudioFolder(audio, 1000);
    const std::string music = audio + "/music/";
    testing::WriteHeldNote(music + "track00.mid", 600, 69, kOrgan);
    for (const char* track : {"track01", "track02", "track03"})
        testing::WriteHeldNote(music + track + ".mid", 700, 69, kOrgan);
    const std::uint64_t title = MidiHash(Bytes(music + "track00.mid"));
    WriteLevel(music + "track00.level", title, 2.0);
    WriteLevel(music + "track01.level", title, 2.0);

    SoundStreams output(calls_.Poster(), {});
    SoundDirector sound(output, output.Music(), audio);
    ASSERT_TRUE(output.WaitUntilOpen());
    RunOnceLoaded();
    RunUntilWritten(Written() + testing::kBytesPerSecond);
    const std::uintmax_t titleFrom = Written();
    RunUntilWritten(titleFrom + testing::kBytesPerSecond);
    sound.StartGameMusic();
    RunUntilWritten(Written() + testing::kBytesPerSecond);
    const std::uintmax_t gameFrom = Written();
    RunUntilWritten(gameFrom + testing::kBytesPerSecond);
    const int titleLevel = TypicalPeak(LeftChannel(titleFrom, testing::kBytesPerSecond));
    const int gameLevel = TypicalPeak(LeftChannel(gameFrom, testing::kBytesPerSecond));
    ASSERT_GT(gameLevel, testing::kAudible);
    EXPECT_NEAR(static_cast<double>(titleLevel) / gameLevel, 2.0, 0.2)
        << "title " << titleLevel << ", game " << gameLevel;
}

}  // namespace
}  // namespace lumivorne
