// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pulse_stream.h"

#include <algorithm>
#include <utility>

namespace lumivorne {
namespace {

constexpr std::size_t kFrameBytes = 4;

}  // namespace

std::unique_ptr<PulseStream> PulseStream::Open(int sampleRate, int frames, Fill fill, Lost lost, void* userdata,
                                               std::string& why) {
    std::unique_ptr<PulseStream> self(new PulseStream(fill, lost, userdata));
    self->loop_ = pa_threaded_mainloop_new();
    if (self->loop_ == nullptr) {
        why = "PulseAudio's main loop cannot start";
        return nullptr;
    }
    // What the desktop's volume controls show for us.
    pa_proplist* names = pa_proplist_new();
    pa_proplist_sets(names, PA_PROP_APPLICATION_NAME, "Lumivorne");
    pa_proplist_sets(names, PA_PROP_APPLICATION_ICON_NAME, "io.github.lumivorne.Lumivorne");
    pa_proplist_sets(names, PA_PROP_MEDIA_ROLE, "game");
    self->context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(self->loop_), "Lumivorne", names);
    pa_proplist_free(names);
    if (self->context_ == nullptr) {
        why = "PulseAudio's connection cannot be made";
        return nullptr;
    }
    pa_context_set_state_callback(self->context_, ContextChanged, self.get());
    if (pa_context_connect(self->context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(self->loop_) < 0) {
        why = pa_strerror(pa_context_errno(self->context_));
        return nullptr;
    }
    pa_threaded_mainloop_lock(self->loop_);
    const auto fail = [&] {
        why = pa_strerror(pa_context_errno(self->context_));
        pa_threaded_mainloop_unlock(self->loop_);
        return nullptr;
    };
    while (pa_context_get_state(self->context_) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(self->context_))) return fail();
        pa_threaded_mainloop_wait(self->loop_);
    }
    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(sampleRate), 2};
    self->stream_ = pa_stream_new(self->context_, "Music", &format, nullptr);
    if (self->stream_ == nullptr) return fail();
    pa_stream_set_state_callback(self->stream_, StreamChanged, self.get());
    pa_stream_set_write_callback(self->stream_, Write, self.get());
    // The server asks for a quarter of the length at a time, and keeps the other half in its
    // device's own buffer: it wakes a few times a second for us.
    const auto length = static_cast<std::uint32_t>(frames * kFrameBytes);
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = length;
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = length / 4;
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
    if (loop_ == nullptr) return;
    pa_threaded_mainloop_lock(loop_);
    // Disconnecting drops what the server holds at once, and calls none of ours.
    if (stream_ != nullptr) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void PulseStream::Pause(bool paused) {
    pa_threaded_mainloop_lock(loop_);
    paused_ = paused;
    // What the server asked for while we were paused, filled now: the first sound follows at once
    // instead of queueing behind a buffer of silence.
    if (!paused && stream_ != nullptr && PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) {
        const std::size_t writable = pa_stream_writable_size(stream_);
        if (writable != static_cast<std::size_t>(-1)) Write(stream_, writable, this);
    }
    pa_threaded_mainloop_unlock(loop_);
}

void PulseStream::ContextChanged(pa_context* context, void* self) {
    auto* stream = static_cast<PulseStream*>(self);
    stream->CheckLost(!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)));
}

void PulseStream::StreamChanged(pa_stream* stream, void* self) {
    static_cast<PulseStream*>(self)->CheckLost(!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)));
}

void PulseStream::CheckLost(bool failed) {
    // Open waits for each change until the stream is ready; after that a failure is the server's.
    pa_threaded_mainloop_signal(loop_, 0);
    if (failed && ready_ && !std::exchange(told_, true)) lost_(userdata_);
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
