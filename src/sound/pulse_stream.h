// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <memory>
#include <string>

#include "sound/pulse_connection.h"

namespace lumivorne {

// A playback stream of 16-bit stereo straight on a PulseAudio server. SDL's PulseAudio driver
// cannot give the music a buffer long enough to let the server sleep between requests without
// its own close waiting twice that long, nor drop what the server holds when the music stops; nor
// open a stream for an effect without a connection, a greeting and a thread of its own. Closing
// this one drops what the server holds at once. It plays on the server's default device and
// follows it when the player picks another.
//
// The connection's thread asks fill for sound, never while paused, nor after Pause(true) or the
// destructor return; a stream that fails tells the connection's lost. Nothing here waits for the
// server but Open.
class PulseStream {
public:
    using Fill = void (*)(void* userdata, std::uint8_t* samples, int bytes);

    // How much the server holds of ours, and asks for at a time, in frames; it keeps the rest of
    // the length in its device's buffer. What is named in the desktop's volume controls.
    struct Shape {
        int frames = 0;
        int requestFrames = 0;
        const char* name = "";
    };
    // Connected, and paused as it opens, or nullptr with why.
    static std::unique_ptr<PulseStream> Open(std::shared_ptr<PulseConnection> connection, int sampleRate, Shape shape,
                                             Fill fill, void* userdata, std::string& why);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    void Pause(bool paused);
    // Drops what the server holds and fills its length afresh: a sound that starts now is heard
    // after the device's buffer alone.
    void Restart();

private:
    PulseStream(std::shared_ptr<PulseConnection> connection, Fill fill, void* userdata)
        : connection_(std::move(connection)), loop_(connection_->Loop()), fill_(fill), userdata_(userdata) {}
    // On the loop's thread, under its lock.
    static void Changed(pa_stream* stream, void* self);
    static void Write(pa_stream* stream, std::size_t bytes, void* self);

    const std::shared_ptr<PulseConnection> connection_;
    pa_threaded_mainloop* const loop_;
    const Fill fill_;
    void* const userdata_;
    pa_stream* stream_ = nullptr;
    // Under the loop's lock.
    bool paused_ = true;
    bool ready_ = false;
};

}  // namespace lumivorne
