// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace lumivorne {

// A playback stream of 16-bit stereo straight on the player's sound server, on a connection it
// shares with the game's other streams. Closing it silences it at once.
//
// The connection's threads ask fill for sound, never while paused, nor after Pause(true) or the
// destructor return; a stream that fails tells the connection's lost. Nothing here waits for the
// server but opening.
class ServerStream {
public:
    using Fill = void (*)(void* userdata, std::uint8_t* samples, int bytes);

    // How much the server holds of ours, and asks for at a time, in frames. What is named in the
    // desktop's volume controls.
    struct Shape {
        int frames = 0;
        int requestFrames = 0;
        const char* name = "";
    };

    virtual ~ServerStream() = default;
    virtual void Pause(bool paused) = 0;
    // Drops what the server holds ahead of what plays now: a sound that starts now is heard after
    // the device's buffer alone.
    virtual void Restart() = 0;
};

// One connection to a sound server, with the thread that serves it, shared by the game's streams:
// a stream opened on a connection already made costs the server a few messages, where a
// connection of its own would cost a whole greeting and a thread. It tells lost once, on its own
// thread, if the server goes away. A server that never answers holds the opening of either.
class ServerConnection {
public:
    using Lost = void (*)(void* userdata);

    virtual ~ServerConnection() = default;
    // Paused as it opens, or nullptr with why.
    virtual std::unique_ptr<ServerStream> OpenStream(int sampleRate, ServerStream::Shape shape, ServerStream::Fill fill,
                                                     void* userdata, std::string& why) = 0;
};

// A connection to the server behind SDL's audio driver of this name; nullptr, with why, when it
// fails, and without why for a driver that is not a sound server's.
std::shared_ptr<ServerConnection> ConnectToServer(const std::string& driver, ServerConnection::Lost lost,
                                                  void* userdata, std::string& why);

}  // namespace lumivorne
