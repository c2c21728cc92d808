// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_server.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace lumivorne {
namespace {

namespace fs = std::filesystem;

// A process of the given name listening on a local socket at path, for as long as it lives.
class Listener {
public:
    // The ready pipe carries one byte from the child, 1 if bind and listen both succeeded; the
    // hold pipe keeps the child alive. If either pipe fails, pid_ stays -1 and Listening() is
    // false.
    Listener(const std::string& name, const std::string& path) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(hold_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // Only the test's end of the hold, so that closing it ends this process.
            close(hold_[1]);
            // The kernel keeps at most 15 bytes of this name; "pipewire-pulse" has 14, so it
            // arrives whole.
            prctl(PR_SET_NAME, name.c_str());
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The address is zeroed and strncpy copies at most one byte short of sun_path, so the
            // path always ends in a null.
            std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            char done = 0;
            if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && listen(fd, 4) == 0)
                done = 1;
            if (write(ready[1], &done, 1) != 1) _exit(1);
            // Until the test closes its end.
            while (read(hold_[0], &done, 1) > 0) {}
            _exit(0);
        }
        char done = 0;
        // A child that died before writing gives a failed read, and so false, rather than a hang.
        listening_ = read(ready[0], &done, 1) == 1 && done == 1;
        close(ready[0]);
        close(ready[1]);
        // The parent keeps only hold_[1]; closing its read end too leaves the child as the sole
        // reader.
        close(hold_[0]);
    }
    // Closing the write end ends the child's read loop; waitpid then reaps it. The socket file
    // stays on disk, which is why the test removes it.
    ~Listener() {
        close(hold_[1]);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    bool Listening() const { return listening_; }

private:
    int hold_[2]{-1, -1};
    pid_t pid_ = -1;
    bool listening_ = false;
};

// Unset names give nullptr. The returned c_str pointers live as long as the lambda, which owns its
// copy of the map.
EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

class PulseServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumivorne-pulse-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        fs::create_directory(folder_ + "/pulse");
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string folder_;
};

TEST_F(PulseServerTest, PipeWireIsRecognisedByTheProcessThatServesTheSocket) {
    struct Case {
        const char* server;
        bool pipeWire;
    };
    // Each case binds the same socket path, so it must be removed at the end of the iteration or
    // the next bind fails.
    for (const Case& served : {Case{"pipewire-pulse", true}, Case{"pipewire", true}, Case{"pulseaudio", false}}) {
        SCOPED_TRACE(served.server);
        const std::string socket = folder_ + "/pulse/native";
        const Listener listener(served.server, socket);
        ASSERT_TRUE(listener.Listening());
        // The same socket found three ways: XDG_RUNTIME_DIR plus "pulse/native",
        // PULSE_RUNTIME_PATH plus "native", and a unix: PULSE_SERVER that wins over a wrong
        // XDG_RUNTIME_DIR.
        EXPECT_EQ(PulseServerIsPipeWire(Environment({{"XDG_RUNTIME_DIR", folder_}})), served.pipeWire);
        EXPECT_EQ(PulseServerIsPipeWire(Environment({{"PULSE_RUNTIME_PATH", folder_ + "/pulse"}})), served.pipeWire);
        EXPECT_EQ(
            PulseServerIsPipeWire(Environment({{"PULSE_SERVER", "unix:" + socket}, {"XDG_RUNTIME_DIR", "/nowhere"}})),
            served.pipeWire);
        fs::remove(socket);
    }
}

TEST_F(PulseServerTest, NoServerOrOneElsewhereIsNotPipeWire) {
    const Listener listener("pipewire-pulse", folder_ + "/pulse/native");
    ASSERT_TRUE(listener.Listening());
    // PULSE_SERVER, when set, is where libpulse goes: not the local socket.
    for (const char* elsewhere : {"tcp:localhost:4713", "unix:/nowhere/native", "unix:/a unix:/b"}) {
        SCOPED_TRACE(elsewhere);
        EXPECT_FALSE(PulseServerIsPipeWire(Environment({{"PULSE_SERVER", elsewhere}, {"XDG_RUNTIME_DIR", folder_}})));
    }
    // No variables at all, and a runtime folder with no socket in it.
    EXPECT_FALSE(PulseServerIsPipeWire(Environment({})));
    EXPECT_FALSE(PulseServerIsPipeWire(Environment({{"XDG_RUNTIME_DIR", "/nowhere"}})));
}

}  // namespace
}  // namespace lumivorne
