// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/server_connection.h"

#include "sound/pipewire_connection.h"
#include "sound/pulse_connection.h"

namespace lumivorne {

std::shared_ptr<ServerConnection> ConnectToServer(const std::string& driver, ServerConnection::Lost lost,
                                                  void* userdata, std::string& why) {
    // Only the two driver names that sound_streams treats as going through a sound server get a
    // connection; each class reports its own failure in why.
    if (driver == "pulseaudio") return PulseConnection::Open(lost, userdata, why);
    if (driver == "pipewire") return PipeWireConnection::Open(lost, userdata, why);
    // Any other driver, such as "alsa", yields nullptr with why left as it was.
    return nullptr;
}

}  // namespace lumivorne
