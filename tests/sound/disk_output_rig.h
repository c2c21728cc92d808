// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "base/fault_report.h"
#include "sound/sound_streams.h"
#include "sound/track_player.h"

namespace lumivorne::testing {

// Stands in for the GUI thread: calls posted from other threads wait here until the test runs them.
class CallQueue {
public:
    TrackPlayer::Poster Poster() {
        return [this](std::function<void()> call) {
            {
                std::lock_guard lock(mutex_);
                calls_.push_back(std::move(call));
            }
            posted_.notify_one();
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
    // Runs each call as it comes, as an event loop would, for the given time.
    void RunFor(std::chrono::milliseconds span) {
        const auto until = std::chrono::steady_clock::now() + span;
        std::unique_lock lock(mutex_);
        while (posted_.wait_until(lock, until, [this] { return !calls_.empty(); })) {
            std::deque<std::function<void()>> calls;
            calls.swap(calls_);
            lock.unlock();
            for (auto& call : calls) call();
            lock.lock();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> calls_;
};

// The sound's fault lines, from whichever thread says them.
class FaultLines {
public:
    // Settings that report here.
    SoundStreams::Settings Reporting(SoundStreams::Settings settings = {}) {
        settings.report = [this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        };
        return settings;
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The lines one to a line, to show with a failure.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
}

constexpr int kRate = 44100;
constexpr std::uintmax_t kBytesPerSecond = kRate * 4;
// A quiet piano note peaks near 1000.
constexpr int kAudible = 200;

// Renders into a file through SDL's disk driver, in real time, and reads back what was mixed.
class DiskOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumivorne-sound-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        output_ = folder_ + "/output.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::uintmax_t Written() const;
    // The left channel of the output from the given byte on.
    std::vector<std::int16_t> LeftChannel(std::uintmax_t from, std::uintmax_t bytes) const;
    // The loudest sample of the next stretch of output, skipping what was mixed before now.
    int PeakOfNext(std::uintmax_t bytes);
    // Runs the posted calls as an event loop would until the output holds this many bytes: what a
    // listener hears of a span, however slowly a busy machine renders it.
    void RunUntilWritten(std::uintmax_t bytes);
    // Waits until another thread has posted a call, without running it.
    void WaitForPosted();
    // Waits for the SoundFont to load, and starts what waited for it.
    void RunOnceLoaded() {
        WaitForPosted();
        calls_.RunAll();
    }

    std::string folder_;
    std::string output_;
    CallQueue calls_;
};

// The loudest sample.
int Peak(const std::vector<std::int16_t>& samples);

// What a listener makes of the output: which of some tones sounds in each stretch of time.
struct Listening {
    // Per 50 ms, from the first sound heard: the index of the loudest tone, -1 for silence.
    std::vector<int> tones;
    // The longest run of silence between the first sound and the last, in milliseconds.
    int longestSilenceMs = 0;
};

Listening Listen(const std::vector<std::int16_t>& samples, const std::vector<double>& frequencies);
// The tones in the order heard, each once per stretch in which it sounded.
std::vector<int> Sequence(const Listening& heard);

}  // namespace lumivorne::testing
