// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/pulseaudio.h>

#include <memory>
#include <string>

#include "sound/pulse_connection.h"

namespace lumivorne {

// A playback stream straight on a PulseAudio server. SDL's PulseAudio driver cannot give the music
// a buffer long enough to let the server sleep between requests without its own close waiting
// twice that long, nor drop what the server holds when the music stops; nor open a stream for an
// effect without a connection, a greeting and a thread of its own. The server keeps the rest of
// the shape's length in its device's buffer. It plays on the server's default device and follows
// it when the player picks another.
class PulseStream : public ServerStream {
public:
    // Connected, and paused as it opens, or nullptr with why.
    static std::unique_ptr<PulseStream> Open(std::shared_ptr<PulseConnection> connection, int sampleRate, Shape shape,
                                             Fill fill, void* userdata, std::string& why);
    ~PulseStream() override;
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    void Pause(bool paused) override;
    void Restart() override;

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
