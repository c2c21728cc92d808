// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <memory>
#include <string>

namespace lumivorne {

// A playback stream of 16-bit stereo straight on a PulseAudio server, for the music: SDL's
// PulseAudio driver can neither keep a buffer long enough to let the server sleep between
// requests without its own close waiting twice that long, nor drop what the server holds when
// the music stops. This one asks the server for sound a quarter of its length at a time, and
// closing it drops what the server holds at once. It plays on the server's default device and
// follows it when the player picks another.
//
// Its own thread (libpulse's threaded main loop) asks fill for sound and tells lost once if the
// server goes away; fill is not called while paused, nor after Pause(true) returns, and neither
// after the destructor. Nothing here waits for the server but Open: a server that never answers holds Open.
class PulseStream {
public:
    using Fill = void (*)(void* userdata, std::uint8_t* samples, int bytes);
    using Lost = void (*)(void* userdata);

    // Connected, and paused as it opens, or nullptr with why.
    static std::unique_ptr<PulseStream> Open(int sampleRate, int frames, Fill fill, Lost lost, void* userdata,
                                             std::string& why);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    void Pause(bool paused);

private:
    PulseStream(Fill fill, Lost lost, void* userdata) : fill_(fill), lost_(lost), userdata_(userdata) {}
    // On the main loop's thread, under its lock.
    static void ContextChanged(pa_context* context, void* self);
    static void StreamChanged(pa_stream* stream, void* self);
    static void Write(pa_stream* stream, std::size_t bytes, void* self);
    // Both fail, or end, when the server goes away.
    void CheckLost(bool failed);

    const Fill fill_;
    const Lost lost_;
    void* const userdata_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    // Under the loop's lock.
    bool paused_ = true;
    bool ready_ = false;
    bool told_ = false;
};

}  // namespace lumivorne
