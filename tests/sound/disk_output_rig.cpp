// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk_output_rig.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <thread>

namespace lumivorne::testing {
namespace {

using namespace std::chrono_literals;

// With kRate at 44100 these windows are 2205 and 220 samples; the silence window is therefore just
// under 5 ms, though Listen counts each one as 5 ms.
constexpr int kToneWindow = kRate / 20;      // 50 ms
constexpr int kSilenceWindow = kRate / 200;  // 5 ms
// Silence is exactly 0; the quietest tone these tests play stays far above this.
constexpr double kSilentRms = 150;

// Callers keep the range inside the vector and pass a nonzero count, which Listen does by only
// measuring whole windows.
double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// The strength of one frequency in a stretch (Goertzel).
double Strength(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count, double frequency) {
    // For 440 Hz the coefficient is 2cos(2π·440/44100), about 1.996.
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / kRate);
    double previous = 0;
    double beforeThat = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double current = samples[i] + coefficient * previous - beforeThat;
        beforeThat = previous;
        previous = current;
    }
    // The squared magnitude, not normalised, so it is only compared between frequencies over the
    // same stretch.
    return previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
}

}  // namespace

// Reads 0 while SDL has not yet created the file, so the waiting loops simply keep waiting.
std::uintmax_t DiskOutputTest::Written() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(output_, error);
    return error ? 0 : size;
}

// The file holds interleaved 16-bit stereo, 4 bytes a frame, so even indices are the left channel
// only when from is a multiple of 4. The buffer shrinks to the bytes actually read, so asking past
// the end returns fewer samples.
std::vector<std::int16_t> DiskOutputTest::LeftChannel(std::uintmax_t from, std::uintmax_t bytes) const {
    std::ifstream file(output_, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(from));
    std::vector<std::int16_t> both(bytes / 2);
    file.read(reinterpret_cast<char*>(both.data()), static_cast<std::streamsize>(bytes));
    both.resize(static_cast<std::size_t>(file.gcount()) / 2);
    std::vector<std::int16_t> left;
    for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    return left;
}

// 2 * 512 * 4 is 4096 bytes: two blocks of 512 stereo frames. After 30 s it records a failure that
// does not stop the test, and returns -1.
int DiskOutputTest::PeakOfNext(std::uintmax_t bytes) {
    // Two buffers on: what was mixed before now.
    const std::uintmax_t from = Written() + 2 * 512 * 4;
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (Written() < from + bytes) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ADD_FAILURE() << "the output stopped growing";
            return -1;
        }
        std::this_thread::sleep_for(1ms);
    }
    return Peak(LeftChannel(from, bytes));
}

// Posted calls run in 5 ms slices, so work the player posts keeps feeding the device while the
// file grows.
void DiskOutputTest::RunUntilWritten(std::uintmax_t bytes) {
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (Written() < bytes) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the output stopped growing";
        calls_.RunFor(5ms);
    }
}

// This only polls the queue's size, so the posted call stays queued for RunOnceLoaded to run.
void DiskOutputTest::WaitForPosted() {
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (calls_.Size() == 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "nothing was posted";
        std::this_thread::sleep_for(1ms);
    }
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    // The widening to int lets -32768 count as 32768. An empty vector gives 0.
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

Listening Listen(const std::vector<std::int16_t>& samples, const std::vector<double>& frequencies) {
    Listening heard;
    std::size_t first = samples.size();
    std::size_t last = 0;
    // If no window is loud, first stays at size and last at 0, so both loops below do nothing: no
    // tones and no silence.
    for (std::size_t at = 0; at + kSilenceWindow <= samples.size(); at += kSilenceWindow) {
        if (Rms(samples, at, kSilenceWindow) < kSilentRms) continue;
        first = std::min(first, at);
        last = at;
    }
    int silent = 0;
    for (std::size_t at = first; at < last; at += kSilenceWindow) {
        // The run resets on each loud window. Three quiet windows in a row make 15 ms.
        silent = Rms(samples, at, kSilenceWindow) < kSilentRms ? silent + 1 : 0;
        heard.longestSilenceMs = std::max(heard.longestSilenceMs, silent * 5);
    }
    // Windows start at the first sound and drop a partial tail. A quiet window is -1, and on equal
    // strength the earlier frequency wins.
    for (std::size_t at = first; at + kToneWindow <= samples.size(); at += kToneWindow) {
        int loudest = -1;
        if (Rms(samples, at, kToneWindow) >= kSilentRms) {
            double best = 0;
            for (std::size_t tone = 0; tone < frequencies.size(); ++tone) {
                const double strength = Strength(samples, at, kToneWindow, frequencies[tone]);
                if (strength > best) {
                    best = strength;
                    loudest = static_cast<int>(tone);
                }
            }
        }
        heard.tones.push_back(loudest);
    }
    return heard;
}

std::vector<int> Sequence(const Listening& heard) {
    // A window astride a change may hear either tone: a tone counts where it holds two windows.
    std::vector<int> sequence;
    // Traced: {0,0,1,2,2,-1,2,2} gives {0,2}. The lone 1 never holds two windows, and the 2 after
    // the silence repeats the last tone, so it is not added again.
    for (std::size_t i = 0; i + 1 < heard.tones.size(); ++i) {
        const int tone = heard.tones[i];
        if (tone < 0 || tone != heard.tones[i + 1]) continue;
        if (sequence.empty() || sequence.back() != tone) sequence.push_back(tone);
    }
    return sequence;
}

}  // namespace lumivorne::testing
