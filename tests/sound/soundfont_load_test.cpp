// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "core/sound_director.h"
#include "disk_output_rig.h"
#include "sound/sound_streams.h"
#include "test_audio_files.h"

namespace lumivorne {
namespace {

using namespace std::chrono_literals;
using testing::kAudible;
using testing::kBytesPerSecond;

constexpr int kTrackMs = 3000;
// A4 for the title, C5 for the first game track; the organ holds each from its start to its end.
constexpr int kPitches[] = {69, 72};
constexpr int kOrgan = 16;

double Frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// The title has no rendering, so it needs the SoundFont; the first game track has one or not.
class SoundFontLoadTest : public testing::DiskOutputTest {
protected:
    std::string WriteTracks(bool renderedGameTrack) {
        const std::string audio = folder_ + "/audio";
        testing::WriteAudioFolder(audio, 1000);
        for (int track = 0; track <= 1; ++track) {
            const std::string name = audio + "/music/track0" + std::to_string(track);
            testing::WriteHeldNote(name + ".mid", kTrackMs, kPitches[track], kOrgan);
        }
        if (renderedGameTrack) {
            EXPECT_TRUE(testing::WriteRendering(audio + "/music/track01.flac", kTrackMs, Frequency(kPitches[1])));
        }
        return audio;
    }
};

// The load happens beside the event loop: the title is heard only once the loop has run the call
// that says the SoundFont is there, never from inside the call that asked for it.
TEST_F(SoundFontLoadTest, TheEventLoopRunsOnWhileTheSoundFontLoads) {
    const std::string audio = WriteTracks(false);
    SoundStreams output(calls_.Poster(), {});
    SoundDirector sound(output, output.Music(), audio);
    ASSERT_TRUE(output.WaitUntilOpen());
    // The device is open: this starts the title.
    calls_.RunAll();
    EXPECT_EQ(PeakOfNext(kBytesPerSecond / 4), 0) << "the title started inside the event loop's call";
    RunOnceLoaded();
    EXPECT_GT(PeakOfNext(kBytesPerSecond / 4), kAudible) << "the title, once its SoundFont is there";
}

struct DuringTheLoad {
    const char* name;
    bool renderedGameTrack;
    bool musicOff;  // or else a game starts
    std::vector<int> heard;
};

class WhatHappensDuringTheLoad : public SoundFontLoadTest, public ::testing::WithParamInterface<DuringTheLoad> {};

// A title replaced or silenced while its SoundFont loads does not start once it is there.
TEST_P(WhatHappensDuringTheLoad, OnlyTheMusicAskedForLastIsHeard) {
    const DuringTheLoad& when = GetParam();
    const std::string audio = WriteTracks(when.renderedGameTrack);
    SoundStreams output(calls_.Poster(), {});
    SoundDirector sound(output, output.Music(), audio);
    ASSERT_TRUE(output.WaitUntilOpen());
    calls_.RunAll();
    const std::uintmax_t from = Written();
    if (when.musicOff) {
        sound.ToggleMusic();
    } else {
        sound.StartGameMusic();
    }
    // The load's end, then a second of what follows it.
    WaitForPosted();
    calls_.RunFor(1000ms);
    const std::vector<double> frequencies{Frequency(kPitches[0]), Frequency(kPitches[1])};
    EXPECT_EQ(testing::Sequence(testing::Listen(LeftChannel(from, Written() - from), frequencies)), when.heard);
}

INSTANTIATE_TEST_SUITE_P(Sound, WhatHappensDuringTheLoad,
                         ::testing::Values(DuringTheLoad{"AGameWithARenderedTrack", true, false, {1}},
                                           DuringTheLoad{"AGameWithALiveTrack", false, false, {1}},
                                           DuringTheLoad{"MusicOff", false, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumivorne
