// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_streams.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/sound_director.h"
#include "disk_output_rig.h"
#include "test_audio_files.h"

namespace lumivorne {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::kAudible;
using testing::kBytesPerSecond;

using SoundStreamsTest = testing::DiskOutputTest;

TEST_F(SoundStreamsTest, MusicAndEffectsAreHeardAndMusicOffIsSilence) {
    testing::WriteAudioFolder(folder_ + "/audio", 20000);
    SoundStreams output(calls_.Poster(), {});
    SoundDirector sound(output, output.Music(), folder_ + "/audio");
    // Nothing is measured before the device is open; the posted calls are then run as the event
    // loop would run them.
    ASSERT_TRUE(output.WaitUntilOpen());
    calls_.RunAll();
    RunOnceLoaded();

    EXPECT_GT(PeakOfNext(kBytesPerSecond), kAudible) << "the title track";
    sound.ToggleMusic();
    // Music off fades over 10 ms rather than cutting mid-note: the silence comes after the fade.
    PeakOfNext(kBytesPerSecond / 50);
    EXPECT_EQ(PeakOfNext(kBytesPerSecond / 2), 0) << "music off";
    sound.PlayEffect(Effect::Combo);
    EXPECT_GT(PeakOfNext(kBytesPerSecond / 10), kAudible) << "the effect";
    sound.ToggleMusic();
    EXPECT_GT(PeakOfNext(kBytesPerSecond), kAudible) << "music on again";
}

TEST_F(SoundStreamsTest, ATrackThatEndsAsMusicGoesOffStartsAgainWithIt) {
    const std::string audio = folder_ + "/audio";
    // track01 and track02 are overwritten with held notes 72 and 76; in the heard sequence below,
    // index 1 of frequencies stands for track01 and index 2 for track02.
    testing::WriteAudioFolder(audio, 1000);
    const std::vector<double> frequencies{440, 523.25, 659.26};
    for (int track = 1; track <= 2; ++track) {
        const std::string name = audio + "/music/track0" + std::to_string(track);
        testing::WriteHeldNote(name + ".mid", 500, track == 1 ? 72 : 76, 16);
    }
    SoundStreams output(calls_.Poster(), {});
    SoundDirector sound(output, output.Music(), audio);
    ASSERT_TRUE(output.WaitUntilOpen());
    calls_.RunAll();
    RunOnceLoaded();
    sound.StartGameMusic();

    // track01 ends; music goes off before the end reaches the playlist.
    WaitForPosted();
    sound.ToggleMusic();
    calls_.RunAll();
    // The output position at which music comes back; only what is written after it is listened to.
    const std::uintmax_t musicOn = Written();
    sound.ToggleMusic();
    // Running the posted calls for 800 ms lets the replayed track01 end and track02 begin.
    calls_.RunFor(800ms);
    const std::vector<int> heard =
        testing::Sequence(testing::Listen(LeftChannel(musicOn, Written() - musicOn), frequencies));
    EXPECT_EQ(heard, (std::vector<int>{1, 2})) << "track01 again, then track02";
}

TEST_F(SoundStreamsTest, MissingAndBrokenFilesLeaveTheGameSilentWithOneLineEach) {
    // No sounds, no game tracks, and a corrupt title track.
    fs::create_directories(folder_ + "/audio/music");
    {
        std::ofstream corrupt(folder_ + "/audio/music/track00.mid", std::ios::binary);
        // A MIDI header tag followed by filler bytes, so the file is found but cannot be read as a
        // track.
        corrupt << "MThd" << std::string(40, '\x7f');
    }
    testing::FaultLines faults;
    {
        SoundStreams output(calls_.Poster(), faults.Reporting());
        SoundDirector sound(output, output.Music(), folder_ + "/audio");
        EXPECT_TRUE(output.WaitUntilOpen());
        calls_.RunAll();
        sound.PlayEffect(Effect::Click);
        sound.PlayEffect(Effect::Click);
        sound.StartGameMusic();
        // Calls are run for 300 ms so that each missing game track is tried; an empty queue
        // afterwards shows no track end keeps the playlist retrying.
        calls_.RunFor(300ms);
        EXPECT_EQ(PeakOfNext(kBytesPerSecond / 2), 0);
        EXPECT_EQ(calls_.Size(), 0u) << "every track tried once, and no more";
    }
    const std::vector<std::string> lines = faults.Lines();
    const std::string errors = testing::Joined(lines);
    // track00 corrupt, track01 to track03 missing, m_click.wav missing (played twice, told once).
    EXPECT_EQ(lines.size(), 5U) << errors;
    EXPECT_NE(errors.find("track00.mid is not a MIDI file"), std::string::npos) << errors;
}

TEST_F(SoundStreamsTest, ABrokenRenderingGivesWayToItsMidiFile) {
    testing::WriteAudioFolder(folder_ + "/audio", 20000);
    {
        std::ofstream broken(folder_ + "/audio/music/track00.flac", std::ios::binary);
        // A FLAC tag with filler bytes: the rendering cannot be decoded, and the title must still
        // be heard from track00.mid with exactly one line naming the .flac.
        broken << "fLaC" << std::string(3000, '\x42');
    }
    testing::FaultLines faults;
    {
        SoundStreams output(calls_.Poster(), faults.Reporting());
        SoundDirector sound(output, output.Music(), folder_ + "/audio");
        ASSERT_TRUE(output.WaitUntilOpen());
        calls_.RunAll();
        RunOnceLoaded();
        EXPECT_GT(PeakOfNext(kBytesPerSecond), kAudible) << "the title, synthesized";
    }
    const std::vector<std::string> lines = faults.Lines();
    const std::string errors = testing::Joined(lines);
    EXPECT_EQ(lines.size(), 1U) << errors;
    EXPECT_NE(errors.find("track00.flac"), std::string::npos) << errors;
}

TEST_F(SoundStreamsTest, WithoutASoundFontEffectsStillPlay) {
    testing::WriteAudioFolder(folder_ + "/audio", 20000);
    SoundStreams::Settings noSoundFont;
    // The only sound font is a missing file, so music cannot be synthesized: silence, one line
    // naming the font, yet effects play.
    noSoundFont.soundFonts = {folder_ + "/missing.sf2"};
    testing::FaultLines faults;
    {
        SoundStreams output(calls_.Poster(), faults.Reporting(noSoundFont));
        SoundDirector sound(output, output.Music(), folder_ + "/audio");
        EXPECT_TRUE(output.WaitUntilOpen());
        calls_.RunAll();
        RunOnceLoaded();
        EXPECT_EQ(PeakOfNext(kBytesPerSecond / 2), 0) << "no music";
        sound.PlayEffect(Effect::GameOver);
        EXPECT_GT(PeakOfNext(kBytesPerSecond / 10), kAudible) << "the effect";
    }
    const std::vector<std::string> lines = faults.Lines();
    const std::string errors = testing::Joined(lines);
    EXPECT_EQ(lines.size(), 1U) << errors;
    EXPECT_NE(errors.find("missing.sf2"), std::string::npos) << errors;
}

TEST_F(SoundStreamsTest, WithoutASoundDeviceTheGameRunsSilent) {
    // An unknown driver makes the open fail; every call below must still return quietly, with a
    // single fault line in all.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::WriteAudioFolder(folder_ + "/audio", 2000);
    testing::FaultLines faults;
    {
        SoundStreams output(calls_.Poster(), faults.Reporting());
        SoundDirector sound(output, output.Music(), folder_ + "/audio");
        EXPECT_FALSE(output.WaitUntilOpen());
        sound.PlayEffect(Effect::Click);
        sound.StartGameMusic();
        sound.ToggleMusic();
        calls_.RunAll();
    }
    const std::vector<std::string> lines = faults.Lines();
    const std::string errors = testing::Joined(lines);
    EXPECT_EQ(lines.size(), 1U) << errors;
}

}  // namespace
}  // namespace lumivorne
