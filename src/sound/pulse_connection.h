// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/pulseaudio.h>

#include <memory>
#include <string>

#include "sound/server_connection.h"

namespace lumivorne {

// One connection to a PulseAudio server, with libpulse's threaded main loop that serves it.
class PulseConnection : public ServerConnection, public std::enable_shared_from_this<PulseConnection> {
public:
    // Connected, or nullptr with why.
    static std::shared_ptr<PulseConnection> Open(Lost lost, void* userdata, std::string& why);
    ~PulseConnection() override;
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    std::unique_ptr<ServerStream> OpenStream(int sampleRate, ServerStream::Shape shape, ServerStream::Fill fill,
                                             void* userdata, std::string& why) override;
    pa_threaded_mainloop* Loop() const { return loop_; }
    pa_context* Context() const { return context_; }
    // Under the loop's lock, on its thread: the server went away.
    void TellLost();

private:
    PulseConnection(Lost lost, void* userdata) : lost_(lost), userdata_(userdata) {}
    static void Changed(pa_context* context, void* self);

    const Lost lost_;
    void* const userdata_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    // Under the loop's lock.
    bool ready_ = false;
    bool told_ = false;
};

}  // namespace lumivorne
