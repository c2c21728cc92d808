// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/pulseaudio.h>

#include <memory>
#include <string>

namespace lumivorne {

// One connection to a PulseAudio server, with libpulse's threaded main loop that serves it, shared
// by the streams on it: a stream opened on a connection already made costs the server a few
// messages, where a connection of its own would cost a whole greeting and a thread.
//
// It tells lost once, on the loop's thread, if the server goes away. Nothing here waits for the
// server but Open: a server that never answers holds Open.
class PulseConnection {
public:
    using Lost = void (*)(void* userdata);

    // Connected, or nullptr with why.
    static std::shared_ptr<PulseConnection> Open(Lost lost, void* userdata, std::string& why);
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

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
