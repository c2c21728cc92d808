// SPDX-License-Identifier: GPL-3.0-or-later
// Records the null sink's monitor on a PipeWire server and stamps each buffer with the graph cycle
// that delivered it: pw_time's now, the steady clock (CLOCK_MONOTONIC) in nanoseconds. A recorder
// stamping on arrival, as parec does, is late by up to a fragment, and a short fragment would make
// the graph run shorter cycles than the game's music does; this one asks for the longest cycle, so
// the graph runs at what the game asks. Writes to standard output, for each buffer, the stamp
// (8 bytes) and the frame count (4 bytes), native order, then the frames: signed 16-bit stereo.
//   mix_cycles RATE
#include <pipewire/pipewire.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "sound/pipewire_stream.h"

namespace {

constexpr std::uint32_t kFrameBytes = 4;

struct Recording {
    pw_stream* stream = nullptr;
};

bool WriteAll(const void* bytes, std::size_t size) {
    const auto* at = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t written = write(STDOUT_FILENO, at, size);
        if (written <= 0) return false;
        at += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void Process(void* userdata) {
    auto* recording = static_cast<Recording*>(userdata);
    pw_buffer* buffer = pw_stream_dequeue_buffer(recording->stream);
    if (buffer == nullptr) return;
    const spa_data& data = buffer->buffer->datas[0];
    pw_time time{};
    pw_stream_get_time_n(recording->stream, &time, sizeof(time));
    const std::uint32_t frames = data.data != nullptr ? data.chunk->size / kFrameBytes : 0;
    const std::int64_t stamp = time.now;
    // A closed pipe ends the recording.
    if (!WriteAll(&stamp, sizeof(stamp)) || !WriteAll(&frames, sizeof(frames)) ||
        !WriteAll(static_cast<const std::uint8_t*>(data.data) + data.chunk->offset, frames * kFrameBytes))
        std::_Exit(0);
    pw_stream_queue_buffer(recording->stream, buffer);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mix_cycles RATE\n");
        return 2;
    }
    const int rate = std::atoi(argv[1]);
    pw_init(&argc, &argv);
    pw_main_loop* loop = pw_main_loop_new(nullptr);
    pw_properties* properties = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                  PW_KEY_STREAM_CAPTURE_SINK, "true", PW_KEY_TARGET_OBJECT, "null",
                                                  nullptr);
    // Longer than the longest cycle the server allows, so it never shortens the graph's.
    pw_properties_setf(properties, PW_KEY_NODE_LATENCY, "%d/%d", 16384, rate);
    Recording recording;
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.process = Process;
    recording.stream = pw_stream_new_simple(pw_main_loop_get_loop(loop), "mix_cycles", properties, &events,
                                            &recording);
    const lumivorne::StereoFormat format(rate);
    const spa_pod* formats[] = {format.Pod()};
    // On the graph's own thread, so that the time read is the cycle's that delivered the buffer.
    const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                                    PW_STREAM_FLAG_RT_PROCESS);
    if (recording.stream == nullptr ||
        pw_stream_connect(recording.stream, PW_DIRECTION_INPUT, PW_ID_ANY, flags, formats, 1) < 0) {
        std::fprintf(stderr, "mix_cycles: PipeWire refused the recording\n");
        return 1;
    }
    pw_main_loop_run(loop);
    return 0;
}
