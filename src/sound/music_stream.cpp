// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/music_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace lumivorne {
namespace {

constexpr int kChannels = 2;

void Silence(std::int16_t* samples, int frames) {
    // Each frame is two 16-bit samples, so frames × 2 × 2 bytes are zeroed.
    std::memset(samples, 0, static_cast<std::size_t>(frames) * kChannels * sizeof(std::int16_t));
}

}  // namespace

void MusicStream::PlayRendered(std::unique_ptr<RenderedTrack> track, Repeat repeat) {
    Replace(Source::Rendered, std::move(track), repeat);
}

void MusicStream::PlayLive() { Replace(Source::Live, nullptr, Repeat::Once); }

void MusicStream::Stop() { Replace(Source::None, nullptr, Repeat::Once); }

void MusicStream::Replace(Source source, std::unique_ptr<RenderedTrack> track, Repeat repeat) {
    // These are declared before lock_guard, so they are destroyed after it has unlocked.
    std::unique_ptr<RenderedTrack> last;
    std::unique_ptr<RenderedTrack> lastQueued;
    std::lock_guard lock(mutex_);
    // Closed once the lock is let go, so the audio thread never waits on a file.
    last = std::exchange(rendered_, std::move(track));
    lastQueued = std::move(queued_);
    source_ = source;
    repeat_ = repeat;
    // Every replacement cancels any fade and restores full level, so a stream stopped in mid-fade
    // starts its next source loud.
    ended_ = followed_ = false;
    gain_ = 1.0;
    step_ = 0.0;
}

void MusicStream::Queue(std::unique_ptr<RenderedTrack> next) {
    // Declared before the lock for the same reason as in Replace: the dropped rendering is
    // destroyed after unlocking.
    std::unique_ptr<RenderedTrack> lastQueued;
    std::lock_guard lock(mutex_);
    lastQueued = std::exchange(queued_, std::move(next));
}

void MusicStream::FadeOut(int frames) {
    std::lock_guard lock(mutex_);
    // Zero or negative frames are raised to 1, which silences the stream in one frame. The step
    // always spans the full range, so with frames 480 a fade from gain 1 takes 480 frames and a
    // fade from 0.5 takes 240.
    if (gain_ > 0.0) step_ = -1.0 / std::max(1, frames);
}

void MusicStream::Mute() {
    std::lock_guard lock(mutex_);
    gain_ = 0.0;
    step_ = 0.0;
}

void MusicStream::FadeIn(int frames) {
    std::lock_guard lock(mutex_);
    if (gain_ < 1.0) step_ = 1.0 / std::max(1, frames);
}

bool MusicStream::TakeFollowed() {
    std::lock_guard lock(mutex_);
    // Reading also clears the flag, so each takeover is reported once.
    return std::exchange(followed_, false);
}

bool MusicStream::RenderedEnded() const {
    std::lock_guard lock(mutex_);
    return source_ == Source::Rendered && ended_;
}

void MusicStream::RewindRendered() {
    std::lock_guard lock(mutex_);
    if (source_ != Source::Rendered) return;
    rendered_->Rewind();
    // Clearing ended_ lets ReadRendered read again instead of writing silence.
    ended_ = false;
}

bool MusicStream::Audible() const {
    std::lock_guard lock(mutex_);
    // A fade in that starts from zero counts as audible.
    return source_ != Source::None && (gain_ > 0.0 || step_ > 0.0);
}

MusicStream::Events MusicStream::Fill(std::int16_t* samples, int frames) {
    Events events;
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        // When the stream is silent and not fading in, it neither reads the rendering nor advances
        // the synthesizer, so the place is kept.
        if (source_ == Source::None || (gain_ <= 0.0 && step_ <= 0.0)) {
            Silence(samples, frames);
            break;
        }
        int span = frames;
        if (step_ != 0.0) {
            const double target = step_ < 0.0 ? 0.0 : 1.0;
            // The span is cut so that the fade ends on a span boundary. For example, gain 1, step
            // −1/480 and 1024 frames gives a span of 480; the next pass of the loop then finds
            // gain 0 and writes silence. max(1, …) makes sure each pass moves at least one frame.
            span = std::min(span, std::max(1, static_cast<int>(std::ceil((target - gain_) / step_))));
        }
        ReadSource(samples, span, events);
        if (step_ != 0.0) {
            for (int frame = 0; frame < span; ++frame) {
                // Each frame gets the level it has after that frame, so the last frame of a fade
                // out is exactly 0.
                const double gain = std::clamp(gain_ + step_ * (frame + 1), 0.0, 1.0);
                for (int channel = 0; channel < kChannels; ++channel) {
                    std::int16_t& sample = samples[frame * kChannels + channel];
                    sample = static_cast<std::int16_t>(std::lround(sample * gain));
                }
            }
            // Reaching either end stops the fade, and only reaching zero is reported as faded.
            gain_ = std::clamp(gain_ + step_ * span, 0.0, 1.0);
            if (gain_ <= 0.0 || gain_ >= 1.0) {
                events.faded = events.faded || gain_ <= 0.0;
                step_ = 0.0;
            }
        }
        samples += span * kChannels;
        frames -= span;
    }
    return events;
}

void MusicStream::ReadSource(std::int16_t* samples, int frames, Events& events) {
    if (source_ == Source::Live) {
        // LiveMusic's Fill counts bytes, so 2 channels × 2 bytes per frame. The result is ORed so
        // that an end seen earlier in this Fill is not lost.
        events.ended = live_->Fill(reinterpret_cast<std::uint8_t*>(samples),
                                   frames * kChannels * static_cast<int>(sizeof(std::int16_t))) ||
                       events.ended;
    } else {
        ReadRendered(samples, frames, events);
    }
}

void MusicStream::ReadRendered(std::int16_t* samples, int frames, Events& events) {
    bool rewound = false;
    while (frames > 0) {
        // Once ended, the rest of the request is silence.
        if (ended_) {
            Silence(samples, frames);
            return;
        }
        // Read may return fewer frames than asked; the loop keeps asking until the request is met
        // or the track ends.
        const int got = rendered_->Read(samples, frames);
        samples += got * kChannels;
        frames -= got;
        if (frames == 0) return;
        // Any frame read clears rewound, so a short loop can wrap several times within one buffer.
        if (got > 0) rewound = false;
        // A loop joins its end to its start in the same buffer. One that yields nothing even from
        // its start is broken and ends.
        if (repeat_ == Repeat::Forever && !rewound) {
            rendered_->Rewind();
            rewound = true;
            continue;
        }
        // ended is raised even when a queued rendering follows, so the caller still learns that
        // the current track finished.
        events.ended = true;
        if (queued_) {
            // The queued rendering always plays once, whatever repeat the one before it had;
            // followed_ waits for TakeFollowed.
            rendered_ = std::move(queued_);
            repeat_ = Repeat::Once;
            followed_ = true;
            continue;
        }
        // The next pass of the loop then silences the remaining frames.
        ended_ = true;
    }
}

}  // namespace lumivorne
