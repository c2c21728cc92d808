// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lumivorne {

// The game's one effect voice: a new effect cuts off the last. The GUI thread starts effects; an
// audio thread mixes the one sounding into what it plays. The samples are 16-bit stereo at the
// device's rate, converted once when the file loads.
class EffectVoice {
public:
    using Samples = std::vector<std::int16_t>;

    // The sound file at path, ready to play at this rate; null, with why, when it cannot be read.
    static std::shared_ptr<const Samples> Load(const std::string& path, int sampleRate, std::string& why);

    void Start(std::shared_ptr<const Samples> samples);
    // On the audio thread: adds what sounds over the next frames to samples.
    void MixInto(std::int16_t* samples, int frames);
    // How many calls of MixInto in a row found nothing to play.
    std::uint64_t QuietFills() const { return quietFills_.load(std::memory_order_relaxed); }
    // When the start of the last effect was mixed: what the benchmark times an effect by.
    std::chrono::steady_clock::time_point LastBegun() const {
        return std::chrono::steady_clock::time_point(
            std::chrono::steady_clock::duration(lastBegun_.load(std::memory_order_relaxed)));
    }

private:
    std::mutex mutex_;
    std::shared_ptr<const Samples> sounding_;
    std::size_t next_ = 0;
    std::atomic<std::uint64_t> quietFills_{0};
    std::atomic<std::chrono::steady_clock::rep> lastBegun_{0};
};

}  // namespace lumivorne
