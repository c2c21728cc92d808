#include "sound/sdl_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "sound/game_sound.h"
#include "test_audio_files.h"

namespace lumivorne {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::uintmax_t kBytesPerSecond = 22050 * 4;
constexpr std::uintmax_t kBuffer = 512 * 4;
// Silence is exactly 0; a quiet piano note peaks near 1000.
constexpr int kAudible = 200;

// Stands in for the GUI thread: calls from the audio thread wait here until the test runs them.
class CallQueue {
public:
    SdlMusic::Poster Poster() {
        return [this](std::function<void()> call) {
            std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        };
    }
    std::size_t Size() {
        std::lock_guard lock(mutex_);
        return calls_.size();
    }
    void RunAll() {
        std::deque<std::function<void()>> calls;
        {
            std::lock_guard lock(mutex_);
            calls.swap(calls_);
        }
        for (auto& call : calls) call();
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> calls_;
};

// The game's own lines of what was written to stderr; the disk driver adds its own.
std::string OurLines(const std::string& errors) {
    std::string ours;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Lumivorne: ", 0) == 0) ours += line + "\n";
    }
    return ours;
}

// Renders into a file through SDL's disk driver, in real time, so that a test thread held up
// for a moment still finds what it looks for.
class SdlOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumivorne-sound-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        output_ = folder_ + "/output.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::uintmax_t Written() {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(output_, error);
        return error ? 0 : size;
    }

    // The loudest sample of the next stretch of output, skipping what was mixed before now.
    int PeakOfNext(std::uintmax_t bytes) {
        const std::uintmax_t from = Written() + 2 * kBuffer;
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (Written() < from + bytes) {
            if (std::chrono::steady_clock::now() > giveUp) {
                ADD_FAILURE() << "the output stopped growing";
                return -1;
            }
            std::this_thread::sleep_for(1ms);
        }
        std::ifstream file(output_, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(from));
        std::vector<std::int16_t> samples(bytes / 2);
        file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
        int peak = 0;
        for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return peak;
    }

    // Waits for the end of a track to be reported.
    void WaitForTrackEnd() {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (calls_.Size() == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "no end of track came";
            std::this_thread::sleep_for(1ms);
        }
    }

    std::string folder_;
    std::string output_;
    CallQueue calls_;
};

TEST_F(SdlOutputTest, MusicAndEffectsAreHeardAndMusicOffIsSilence) {
    testing::WriteAudioFolder(folder_ + "/audio", 20000);
    SdlOutput output(calls_.Poster(), {});
    GameSound sound(output, output.Music(), folder_ + "/audio");
    ASSERT_TRUE(output.WaitUntilOpen());

    EXPECT_GT(PeakOfNext(kBytesPerSecond), kAudible) << "the title track";
    sound.ToggleMusic();
    EXPECT_EQ(PeakOfNext(kBytesPerSecond / 2), 0) << "music off";
    sound.PlayEffect(Effect::Combo);
    EXPECT_GT(PeakOfNext(kBytesPerSecond / 10), kAudible) << "the effect";
    sound.ToggleMusic();
    EXPECT_GT(PeakOfNext(kBytesPerSecond), kAudible) << "music on again";
}

TEST_F(SdlOutputTest, OnlyATrackPlayedToItsEndMovesThePlaylistOn) {
    testing::WriteAudioFolder(folder_ + "/audio", 1500);
    SdlOutput output(calls_.Poster(), {});
    GameSound sound(output, output.Music(), folder_ + "/audio");
    ASSERT_TRUE(output.WaitUntilOpen());
    const std::string music = folder_ + "/audio/music/";

    // The title track ends, but New Game comes first: track01, not track02.
    WaitForTrackEnd();
    sound.StartGameMusic();
    calls_.RunAll();
    EXPECT_EQ(output.Music().FileName(), music + "track01.mid");

    WaitForTrackEnd();
    calls_.RunAll();
    EXPECT_EQ(output.Music().FileName(), music + "track02.mid");

    // track02 ends while music is switched off: it stays current and plays again when music is on.
    WaitForTrackEnd();
    sound.ToggleMusic();
    calls_.RunAll();
    EXPECT_EQ(output.Music().FileName(), music + "track02.mid");
    sound.ToggleMusic();
    EXPECT_GT(PeakOfNext(kBytesPerSecond / 2), kAudible);
    WaitForTrackEnd();
    calls_.RunAll();
    EXPECT_EQ(output.Music().FileName(), music + "track03.mid");
}

TEST_F(SdlOutputTest, MissingAndBrokenFilesLeaveTheGameSilentWithOneLineEach) {
    // No sounds, no game tracks, and a corrupt title track.
    fs::create_directories(folder_ + "/audio/music");
    {
        std::ofstream corrupt(folder_ + "/audio/music/track00.mid", std::ios::binary);
        corrupt << "MThd" << std::string(40, '\x7f');
    }
    ::testing::internal::CaptureStderr();
    {
        SdlOutput output(calls_.Poster(), {});
        GameSound sound(output, output.Music(), folder_ + "/audio");
        EXPECT_TRUE(output.WaitUntilOpen());
        sound.PlayEffect(Effect::Click);
        sound.PlayEffect(Effect::Click);
        // At most FluidSynth's dither while it tries the corrupt track.
        EXPECT_LE(PeakOfNext(kBytesPerSecond), 1);
    }
    const std::string errors = OurLines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(calls_.Size(), 0u) << "a broken track never ends";
    // track01 to track03 missing, m_click.wav missing (played twice, told once), track00 corrupt.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 5) << errors;
    EXPECT_NE(errors.find("track00.mid cannot be played"), std::string::npos) << errors;
}

TEST_F(SdlOutputTest, WithoutASoundFontEffectsStillPlay) {
    testing::WriteAudioFolder(folder_ + "/audio", 20000);
    SdlOutput::Settings noSoundFont;
    noSoundFont.soundFonts = {folder_ + "/missing.sf2"};
    ::testing::internal::CaptureStderr();
    {
        SdlOutput output(calls_.Poster(), noSoundFont);
        GameSound sound(output, output.Music(), folder_ + "/audio");
        EXPECT_TRUE(output.WaitUntilOpen());
        EXPECT_EQ(PeakOfNext(kBytesPerSecond / 2), 0) << "no music";
        sound.PlayEffect(Effect::GameOver);
        EXPECT_GT(PeakOfNext(kBytesPerSecond / 10), kAudible) << "the effect";
    }
    const std::string errors = OurLines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("missing.sf2"), std::string::npos) << errors;
}

TEST_F(SdlOutputTest, WithoutASoundDeviceTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::WriteAudioFolder(folder_ + "/audio", 2000);
    ::testing::internal::CaptureStderr();
    {
        SdlOutput output(calls_.Poster(), {});
        GameSound sound(output, output.Music(), folder_ + "/audio");
        EXPECT_FALSE(output.WaitUntilOpen());
        sound.PlayEffect(Effect::Click);
        sound.StartGameMusic();
        sound.ToggleMusic();
    }
    const std::string errors = OurLines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

}  // namespace
}  // namespace lumivorne
