// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/effect_voice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace lumivorne {

std::shared_ptr<const EffectVoice::Samples> EffectVoice::Load(const std::string& path, int sampleRate,
                                                              std::string& why) {
    SDL_AudioSpec wav;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    // SDL_LoadWAV allocates bytes; each later path frees them before returning.
    if (SDL_LoadWAV(path.c_str(), &wav, &bytes, &length) == nullptr) {
        why = SDL_GetError();
        return nullptr;
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, 2, sampleRate) < 0) {
        why = SDL_GetError();
        SDL_FreeWAV(bytes);
        return nullptr;
    }
    // SDL converts in place, so the buffer is sized to the input length times len_mult, taken as
    // at least 1.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(std::max(1, convert.len_mult)));
    std::memcpy(buffer.data(), bytes, length);
    SDL_FreeWAV(bytes);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&convert) < 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // len_cvt counts bytes; dividing by two gives the 16-bit samples, both channels included.
    auto samples = std::make_shared<Samples>(static_cast<std::size_t>(convert.len_cvt) / sizeof(std::int16_t));
    std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(std::int16_t));
    return samples;
}

// Rewinding next_ makes the next mix stamp lastBegun_ again, and it restarts the count of quiet
// fills.
void EffectVoice::Start(std::shared_ptr<const Samples> samples) {
    std::lock_guard lock(mutex_);
    sounding_ = std::move(samples);
    next_ = 0;
    quietFills_.store(0, std::memory_order_relaxed);
}

void EffectVoice::MixInto(std::int16_t* samples, int frames) {
    std::lock_guard lock(mutex_);
    // With nothing left to add, the buffer stays as it is and one more quiet fill is counted.
    if (!sounding_ || next_ >= sounding_->size()) {
        quietFills_.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    if (next_ == 0)
        lastBegun_.store(std::chrono::steady_clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    // Two samples per frame: 256 frames take up to 512 samples, and fewer near the effect's end.
    const std::size_t count = std::min(static_cast<std::size_t>(frames) * 2, sounding_->size() - next_);
    for (std::size_t i = 0; i < count; ++i) {
        // The sum is formed in int and clamped, so loud overlaps saturate at the 16-bit limits
        // instead of wrapping.
        const int sum = samples[i] + (*sounding_)[next_ + i];
        samples[i] = static_cast<std::int16_t>(std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()},
                                                          int{std::numeric_limits<std::int16_t>::max()}));
    }
    next_ += count;
}

}  // namespace lumivorne
