// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pulse_stream.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace lumivorne {
namespace {

constexpr std::size_t kFrameBytes = 4;

}  // namespace

std::unique_ptr<PulseStream> PulseStream::Open(std::shared_ptr<PulseConnection> connection, int sampleRate, Shape shape,
                                               Fill fill, void* userdata, std::string& why) {
    std::unique_ptr<PulseStream> self(new PulseStream(std::move(connection), fill, userdata));
    pa_context* const context = self->connection_->Context();
    pa_threaded_mainloop_lock(self->loop_);
    const auto fail = [&] {
        why = pa_strerror(pa_context_errno(context));
        pa_threaded_mainloop_unlock(self->loop_);
        return nullptr;
    };
    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(sampleRate), 2};
    self->stream_ = pa_stream_new(context, shape.name, &format, nullptr);
    if (self->stream_ == nullptr) return fail();
    pa_stream_set_state_callback(self->stream_, Changed, self.get());
    pa_stream_set_write_callback(self->stream_, Write, self.get());
    // The server keeps the length less twice a request in its device's own buffer, and wakes for
    // us once a request.
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(shape.frames * kFrameBytes);
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(shape.requestFrames * kFrameBytes);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(self->stream_, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        return fail();
    while (pa_stream_get_state(self->stream_) != PA_STREAM_READY) {
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(self->stream_))) return fail();
        pa_threaded_mainloop_wait(self->loop_);
    }
    self->ready_ = true;
    pa_threaded_mainloop_unlock(self->loop_);
    return self;
}

PulseStream::~PulseStream() {
    pa_threaded_mainloop_lock(loop_);
    // Disconnecting drops what the server holds at once, and calls none of ours.
    if (stream_ != nullptr) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    pa_threaded_mainloop_unlock(loop_);
}

void PulseStream::Pause(bool paused) {
    pa_threaded_mainloop_lock(loop_);
    paused_ = paused;
    // What the server asked for while we were paused, filled now: the first sound follows at once
    // instead of queueing behind a buffer of silence.
    if (!paused && PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) {
        const std::size_t writable = pa_stream_writable_size(stream_);
        if (writable != static_cast<std::size_t>(-1)) Write(stream_, writable, this);
    }
    pa_threaded_mainloop_unlock(loop_);
}

void PulseStream::Restart() {
    pa_threaded_mainloop_lock(loop_);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) {
        if (pa_operation* flushing = pa_stream_flush(stream_, nullptr, nullptr)) pa_operation_unref(flushing);
    }
    pa_threaded_mainloop_unlock(loop_);
}

void PulseStream::Changed(pa_stream* stream, void* self) {
    auto* us = static_cast<PulseStream*>(self);
    // Open waits for each change until the stream is ready; after that a failure is the server's.
    pa_threaded_mainloop_signal(us->loop_, 0);
    if (us->ready_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) us->connection_->TellLost();
}

void PulseStream::Write(pa_stream* stream, std::size_t bytes, void* self) {
    auto* us = static_cast<PulseStream*>(self);
    // Paused, the request waits: the stream does not start, or runs dry, until we go on.
    if (us->paused_) return;
    while (bytes >= kFrameBytes) {
        void* buffer = nullptr;
        std::size_t chunk = bytes;
        if (pa_stream_begin_write(stream, &buffer, &chunk) < 0 || buffer == nullptr) return;
        chunk = std::min(chunk, bytes) / kFrameBytes * kFrameBytes;
        if (chunk == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        us->fill_(us->userdata_, static_cast<std::uint8_t*>(buffer), static_cast<int>(chunk));
        if (pa_stream_write(stream, buffer, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        bytes -= chunk;
    }
}

}  // namespace lumivorne
