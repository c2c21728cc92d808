// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_server.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

namespace lumivorne {
namespace {

// Where libpulse would connect: PULSE_SERVER when it names one local socket, else the runtime
// folder's socket. Empty for anything else (a network address, a list of servers).
std::string PulseSocketPath(const EnvironmentLookup& environment) {
    if (const char* server = environment("PULSE_SERVER")) {
        const std::string named(server);
        const std::string prefix = "unix:";
        if (named.rfind(prefix, 0) != 0 || named.find_first_of(" \t") != std::string::npos) return {};
        return named.substr(prefix.size());
    }
    if (const char* runtime = environment("PULSE_RUNTIME_PATH")) return std::string(runtime) + "/native";
    if (const char* runtime = environment("XDG_RUNTIME_DIR")) return std::string(runtime) + "/pulse/native";
    return {};
}

// The id of the process listening on a local socket, or 0.
pid_t ListenerOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return 0;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Non-blocking: a server too busy to take us must not hold up the sound's start.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return 0;
    pid_t pid = 0;
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0)
        pid = credentials.pid;
    close(fd);
    return pid;
}

}  // namespace

bool PulseServerIsPipeWire(const EnvironmentLookup& environment) {
    const pid_t server = ListenerOf(PulseSocketPath(environment));
    if (server <= 0) return false;
    std::ifstream comm("/proc/" + std::to_string(server) + "/comm");
    std::string name;
    std::getline(comm, name);
    // Its own process, or the module inside PipeWire's main one.
    return name == "pipewire-pulse" || name == "pipewire";
}

}  // namespace lumivorne
