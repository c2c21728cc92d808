// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/live_music.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "sound/midi_file.h"
#include "test_audio_files.h"

namespace lumivorne {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;
constexpr int kBlockFrames = 512;
constexpr int kTuneMs = 40;

std::vector<char> HeldNote(int pitch) {
    const std::string path =
        std::filesystem::temp_directory_path() / ("lumivorne-note-" + std::to_string(pitch) + ".mid");
    testing::WriteHeldNote(path, kTuneMs, pitch, 16);
    const char* why = nullptr;
    std::vector<char> midi = ReadMidiFile(path, why);
    std::filesystem::remove(path);
    return midi;
}

// The audio thread, faster than real time: blocks follow each other as fast as they render.
class Filler {
public:
    explicit Filler(LiveMusic& music)
        : thread_([this, &music] {
              std::vector<std::uint8_t> block(kBlockFrames * 4);
              while (!stop_.load()) {
                  music.Fill(block.data(), static_cast<int>(block.size()));
                  frames_.fetch_add(kBlockFrames);
                  std::this_thread::sleep_for(100us);
              }
          }) {}
    ~Filler() {
        stop_.store(true);
        thread_.join();
    }
    long Frames() const { return frames_.load(); }

private:
    std::atomic<bool> stop_{false};
    std::atomic<long> frames_{0};
    std::thread thread_;
};

// A file started in the very block in which the last one ends must play to its own end: it never
// inherits the end of the one it replaced.
TEST(LiveMusic, AFileStartedAsTheLastOneEndsPlaysToItsOwnEnd) {
    LiveMusic music;
    ASSERT_TRUE(music.Load({"/usr/share/sounds/sf2/TimGM6mb.sf2"}, kRate));
    const std::vector<char> first = HeldNote(60);
    const std::vector<char> second = HeldNote(67);
    const long tuneFrames = kRate * kTuneMs / 1000;
    Filler filler(music);
    std::mt19937 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        music.Start(first, Repeat::Once, 1.0);
        // Somewhere around the end of the first file.
        const long startAt =
            filler.Frames() + tuneFrames - 2 * kBlockFrames + static_cast<long>(random() % (4 * kBlockFrames));
        while (filler.Frames() < startAt) std::this_thread::yield();
        // Read before the start, so a block already on its way counts in the file's favour.
        const long started = filler.Frames();
        music.Start(second, Repeat::Once, 1.0);
        const auto giveUp = std::chrono::steady_clock::now() + 2s;
        while (music.CurrentState() == LiveMusic::State::Playing) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "trial " << trial << ": the second file never ended";
            std::this_thread::yield();
        }
        ASSERT_EQ(music.CurrentState(), LiveMusic::State::Ended) << "trial " << trial;
        ASSERT_GE(filler.Frames() - started, tuneFrames - kBlockFrames)
            << "trial " << trial << ": the second file ended before it had played";
    }
}

}  // namespace
}  // namespace lumivorne
