// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "core/music_player.h"
#include "sound/live_music.h"
#include "sound/rendered_track.h"

namespace lumivorne {

// The music as one stream that the audio thread fills: a rendering read from its file or the live
// synthesizer, the rendering queued to follow it, and the level it fades by. Because one stream
// carries them all, a loop and a queued track join their neighbours to the sample, and every stop
// can fade instead of cutting. The GUI thread changes it, Fill runs on the audio thread, each under
// mutex_; Fill calls into LiveMusic under it (lock order: this, then LiveMusic's).
class MusicStream {
public:
    enum class Source { None, Rendered, Live };
    // What Fill saw happen, for the caller to hand on once the lock is let go.
    struct Events {
        bool ended = false;  // the source played to its end, or the queued rendering took over
        bool faded = false;  // a fade out reached silence
    };

    explicit MusicStream(std::shared_ptr<LiveMusic> live) : live_(std::move(live)) {}

    // Each starts at full level in place of whatever sounded, dropping what was queued.
    void PlayRendered(std::unique_ptr<RenderedTrack> track, Repeat repeat);
    void PlayLive();
    void Stop();
    // Follows the rendering that plays now once it has played to its end.
    void Queue(std::unique_ptr<RenderedTrack> next);
    // To silence over the given frames, keeping the place: silent, the stream reads and
    // synthesizes nothing. Fading in goes on from that place.
    void FadeOut(int frames);
    void FadeIn(int frames);
    // Silent at once, keeping the place.
    void Mute();

    // Whether the queued rendering has taken over since the last call.
    bool TakeFollowed();
    // Whether the rendering has played to its end with nothing to follow it.
    bool RenderedEnded() const;
    // The rendering from its start again.
    void RewindRendered();
    // Whether anything is heard or fading: false once faded out or stopped.
    bool Audible() const;

    Events Fill(std::int16_t* samples, int frames);

private:
    void Replace(Source source, std::unique_ptr<RenderedTrack> track, Repeat repeat);
    // Up to the frames asked, from the source; silence past an end.
    void ReadSource(std::int16_t* samples, int frames, Events& events);
    void ReadRendered(std::int16_t* samples, int frames, Events& events);

    const std::shared_ptr<LiveMusic> live_;
    mutable std::mutex mutex_;
    Source source_ = Source::None;
    std::unique_ptr<RenderedTrack> rendered_;
    std::unique_ptr<RenderedTrack> queued_;
    Repeat repeat_ = Repeat::Once;
    bool ended_ = false;
    bool followed_ = false;
    double gain_ = 1.0;
    double step_ = 0.0;  // per frame: below 0 fading out, above 0 fading in
};

}  // namespace lumivorne
