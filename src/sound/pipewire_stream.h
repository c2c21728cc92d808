// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pipewire/pipewire.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "sound/pipewire_connection.h"
#include "sound/server_connection.h"

namespace lumivorne {

// The one format the game's nodes play: 16-bit stereo at the given rate, as PipeWire describes it.
class StereoFormat {
public:
    explicit StereoFormat(int sampleRate);
    StereoFormat(const StereoFormat&) = delete;
    StereoFormat& operator=(const StereoFormat&) = delete;
    const spa_pod* Pod() const { return pod_; }

private:
    std::array<std::uint8_t, 512> space_{};
    const spa_pod* pod_ = nullptr;
};

// A playback node on a PipeWire server. PipeWire asks it for the shape's request at a time, which
// sets the graph's cycle while it plays, and holds no more than that: SDL's PipeWire driver makes
// each stream a connection and a thread of its own. Inactive, it costs the server nothing.
class PipeWireNode {
public:
    // Connected, inactive and paused, or nullptr with why; under the loop's lock.
    static std::unique_ptr<PipeWireNode> Open(PipeWireConnection& connection, pw_core* core, int sampleRate,
                                              ServerStream::Shape shape, std::string& why);
    // Under the loop's lock.
    ~PipeWireNode();
    PipeWireNode(const PipeWireNode&) = delete;
    PipeWireNode& operator=(const PipeWireNode&) = delete;

    const std::string& Name() const { return name_; }
    // Under the loop's lock. Paused, it is inactive: the graph leaves it out, and fill is not
    // called once Pause returns.
    void Play(ServerStream::Fill fill, void* userdata);
    void Pause();
    // Paused and emptied, for a later Play.
    void Rest();

private:
    PipeWireNode(PipeWireConnection& connection, std::string name) : connection_(connection), name_(std::move(name)) {}
    static void Changed(void* self, pw_stream_state old, pw_stream_state state, const char* error);
    static void Process(void* self);

    PipeWireConnection& connection_;
    const std::string name_;
    pw_stream* stream_ = nullptr;
    spa_hook listener_{};
    // Under the loop's lock.
    bool ready_ = false;
    // The process callback runs on PipeWire's own real-time thread, outside the loop's lock.
    std::mutex fillMutex_;
    bool paused_ = true;
    ServerStream::Fill fill_ = nullptr;
    void* userdata_ = nullptr;
};

// A game's stream on its node, which rests on the connection when the stream closes.
class PipeWireStream : public ServerStream {
public:
    PipeWireStream(std::shared_ptr<PipeWireConnection> connection, std::unique_ptr<PipeWireNode> node, Fill fill,
                   void* userdata)
        : connection_(std::move(connection)), node_(std::move(node)), fill_(fill), userdata_(userdata) {}
    ~PipeWireStream() override;
    PipeWireStream(const PipeWireStream&) = delete;
    PipeWireStream& operator=(const PipeWireStream&) = delete;

    void Pause(bool paused) override;
    // PipeWire asks for each cycle's sound just in time: nothing is held ahead to drop.
    void Restart() override {}

private:
    const std::shared_ptr<PipeWireConnection> connection_;
    std::unique_ptr<PipeWireNode> node_;
    const Fill fill_;
    void* const userdata_;
};

}  // namespace lumivorne
