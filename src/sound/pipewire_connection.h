// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pipewire/pipewire.h>

#include <map>
#include <memory>
#include <string>

#include "sound/server_connection.h"

namespace lumivorne {

class PipeWireNode;

// One connection to a PipeWire server, with PipeWire's thread loop that serves it. A stream that
// closes rests on it, paused and still linked to the device, and the next of its name wakes it:
// PipeWire's session manager would otherwise link a new node for every effect.
class PipeWireConnection : public ServerConnection, public std::enable_shared_from_this<PipeWireConnection> {
public:
    // Connected and answering, or nullptr with why.
    static std::shared_ptr<PipeWireConnection> Open(Lost lost, void* userdata, std::string& why);
    ~PipeWireConnection() override;
    PipeWireConnection(const PipeWireConnection&) = delete;
    PipeWireConnection& operator=(const PipeWireConnection&) = delete;

    std::unique_ptr<ServerStream> OpenStream(int sampleRate, ServerStream::Shape shape, ServerStream::Fill fill,
                                             void* userdata, std::string& why) override;
    pw_thread_loop* Loop() const { return loop_; }
    // Under the loop's lock: keeps a closed stream's node for the next stream of its name.
    void Rest(std::unique_ptr<PipeWireNode> node);
    // Under the loop's lock, on its thread: the server went away.
    void TellLost();

private:
    PipeWireConnection(Lost lost, void* userdata);
    static void Done(void* self, std::uint32_t id, int seq);
    static void Failed(void* self, std::uint32_t id, int seq, int result, const char* message);

    const Lost lost_;
    void* const userdata_;
    pw_thread_loop* loop_ = nullptr;
    pw_context* context_ = nullptr;
    pw_core* core_ = nullptr;
    spa_hook coreListener_{};
    // Under the loop's lock.
    int greeting_ = -1;
    bool answered_ = false;
    bool broken_ = false;
    bool told_ = false;
    std::map<std::string, std::unique_ptr<PipeWireNode>> resting_;
};

}  // namespace lumivorne
