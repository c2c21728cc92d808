// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pipewire_stream.h"

#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace lumivorne {
namespace {

// Two channels of S16 make four bytes per frame.
constexpr std::uint32_t kFrameBytes = 4;

pw_stream_events StreamEvents(void (*changed)(void*, pw_stream_state, pw_stream_state, const char*),
                              void (*process)(void*)) {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = changed;
    events.process = process;
    return events;
}

}  // namespace

// The pod is built into space_ and pod_ points into it, which is why copying is deleted: a copy's
// pointer would refer to the other object's buffer.
StereoFormat::StereoFormat(int sampleRate) {
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, space_.data(), space_.size());
    spa_audio_info_raw format{};
    format.format = SPA_AUDIO_FORMAT_S16;
    format.rate = static_cast<std::uint32_t>(sampleRate);
    format.channels = 2;
    format.position[0] = SPA_AUDIO_CHANNEL_FL;
    format.position[1] = SPA_AUDIO_CHANNEL_FR;
    pod_ = spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format);
}

std::unique_ptr<PipeWireNode> PipeWireNode::Open(PipeWireConnection& connection, pw_core* core, int sampleRate,
                                                 ServerStream::Shape shape, std::string& why) {
    // The name is kept so the connection can file the node in its resting map.
    std::unique_ptr<PipeWireNode> self(new PipeWireNode(connection, shape.name));
    pw_properties* properties =
        pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE, "Game",
                          PW_KEY_MEDIA_NAME, shape.name, nullptr);
    // The graph runs at the shortest of its active nodes' requests.
    pw_properties_setf(properties, PW_KEY_NODE_LATENCY, "%d/%d", shape.requestFrames, sampleRate);
    self->stream_ = pw_stream_new(core, shape.name, properties);
    if (self->stream_ == nullptr) {
        why = std::strerror(errno);
        return nullptr;
    }
    static const pw_stream_events events = StreamEvents(Changed, Process);
    // The hook holds a raw pointer to the node; the destructor removes it before destroying the
    // stream.
    pw_stream_add_listener(self->stream_, &self->listener_, &events, self.get());
    const StereoFormat format(sampleRate);
    const spa_pod* formats[] = {format.Pod()};
    // Called on PipeWire's real-time thread: one wake-up a cycle, where the loop's thread would
    // add a second.
    const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                                    PW_STREAM_FLAG_RT_PROCESS | PW_STREAM_FLAG_INACTIVE);
    if (pw_stream_connect(self->stream_, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, formats, 1) < 0) {
        why = "PipeWire refused the stream";
        return nullptr;
    }
    // Open runs under the loop's lock. Each wait lets go of that lock until Changed signals, and
    // the state is then checked again.
    for (;;) {
        const char* error = nullptr;
        const pw_stream_state state = pw_stream_get_state(self->stream_, &error);
        if (state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_STREAMING) break;
        if (state == PW_STREAM_STATE_ERROR) {
            why = error != nullptr ? error : "PipeWire refused the stream";
            return nullptr;
        }
        pw_thread_loop_wait(connection.Loop());
    }
    // ready_ is set only now, so the states passed through while connecting are never reported as
    // the server lost.
    self->ready_ = true;
    return self;
}

PipeWireNode::~PipeWireNode() {
    if (stream_ == nullptr) return;
    // Destroying disconnects, which would tell us of a change we made.
    spa_hook_remove(&listener_);
    pw_stream_destroy(stream_);
}

// fill and userdata change together under fillMutex_, so Process never sees a callback with
// another stream's userdata.
void PipeWireNode::Play(ServerStream::Fill fill, void* userdata) {
    {
        std::lock_guard lock(fillMutex_);
        fill_ = fill;
        userdata_ = userdata;
        paused_ = false;
    }
    pw_stream_set_active(stream_, true);
}

void PipeWireNode::Pause() {
    {
        std::lock_guard lock(fillMutex_);
        // Process holds fillMutex_ for the whole fill, so once this lock is taken any running fill
        // has returned, and later cycles write silence.
        paused_ = true;
    }
    pw_stream_set_active(stream_, false);
}

void PipeWireNode::Rest() {
    Pause();
    // Flushing without draining discards buffers already queued, so a later Play does not start
    // with stale sound.
    pw_stream_flush(stream_, false);
}

void PipeWireNode::Changed(void* self, pw_stream_state, pw_stream_state state, const char*) {
    auto* node = static_cast<PipeWireNode*>(self);
    // Every change signals, which wakes Open's wait loop.
    pw_thread_loop_signal(node->connection_.Loop(), false);
    // Open waits for each change until the stream is ready; after that a failure is the server's.
    if (node->ready_ && (state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED))
        node->connection_.TellLost();
}

void PipeWireNode::Process(void* self) {
    auto* node = static_cast<PipeWireNode*>(self);
    pw_buffer* buffer = pw_stream_dequeue_buffer(node->stream_);
    // With no free buffer, this cycle is skipped.
    if (buffer == nullptr) return;
    spa_data& data = buffer->buffer->datas[0];
    // A buffer with no mapped memory is handed back unfilled.
    if (data.data == nullptr) {
        pw_stream_queue_buffer(node->stream_, buffer);
        return;
    }
    // For example, a maxsize of 8192 bytes holds 2048 frames; a request of 512 trims that to 512
    // frames, or 2048 bytes.
    std::uint32_t frames = data.maxsize / kFrameBytes;
    if (buffer->requested != 0) frames = std::min(frames, static_cast<std::uint32_t>(buffer->requested));
    const auto bytes = static_cast<int>(frames * kFrameBytes);
    {
        std::lock_guard lock(node->fillMutex_);
        if (node->paused_ || node->fill_ == nullptr)
            std::memset(data.data, 0, static_cast<std::size_t>(bytes));
        else
            node->fill_(node->userdata_, static_cast<std::uint8_t*>(data.data), bytes);
    }
    // The chunk tells the server how many bytes were written, and where.
    data.chunk->offset = 0;
    data.chunk->stride = static_cast<std::int32_t>(kFrameBytes);
    data.chunk->size = frames * kFrameBytes;
    pw_stream_queue_buffer(node->stream_, buffer);
}

PipeWireStream::~PipeWireStream() {
    pw_thread_loop_lock(connection_->Loop());
    // The node is rested, not destroyed, under the loop's lock that Rest requires.
    connection_->Rest(std::move(node_));
    pw_thread_loop_unlock(connection_->Loop());
}

void PipeWireStream::Pause(bool paused) {
    pw_thread_loop_lock(connection_->Loop());
    // Play passes this stream's fill each time, so a node woken from rest calls the new stream's
    // callback rather than the old one's.
    if (paused)
        node_->Pause();
    else
        node_->Play(fill_, userdata_);
    pw_thread_loop_unlock(connection_->Loop());
}

}  // namespace lumivorne
