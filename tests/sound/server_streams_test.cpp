// SPDX-License-Identifier: GPL-3.0-or-later
// The sound on a real PulseAudio and a real PipeWire, each with a null sink in a scratch folder,
// that go away under the game and come back: the threads of the server's library, the keeper and
// ours meet here, which the ThreadSanitizer build checks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/sound_director.h"
#include "disk_output_rig.h"
#include "sound/sound_streams.h"
#include "test_audio_files.h"

extern char** environ;

namespace lumivorne {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Server {
    const char* driver;
    // What must be installed, and the socket that says it listens.
    std::vector<std::string> tools;
    const char* socket;
};

const Server kPulseAudio{"pulseaudio", {"pulseaudio"}, "pulse/native"};
const Server kPipeWire{"pipewire", {"pipewire", "wireplumber", "dbus-run-session"}, "pipewire-0"};

bool Installed(const std::string& tool) {
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        if (fs::exists(fs::path(path.substr(start, end - start)) / tool)) return true;
        start = end + 1;
    }
    return false;
}

class ServerStreamsTest : public ::testing::TestWithParam<Server> {
protected:
    void SetUp() override {
        for (const std::string& tool : GetParam().tools) {
            if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
        }
        char pattern[] = "/tmp/lumivorne-server-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        room_ = pattern;
        fs::create_directories(room_ / "home");
        setenv("XDG_RUNTIME_DIR", room_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (room_ / "config").c_str(), 1);
        setenv("HOME", (room_ / "home").c_str(), 1);
        setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
        for (const char* name : {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "PIPEWIRE_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"})
            unsetenv(name);
        testing::WriteAudioFolder((room_ / "audio").string(), 20000);
    }
    void TearDown() override {
        StopServer();
        if (!room_.empty()) fs::remove_all(room_);
    }

    void StartServer() {
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        // In a session of its own, killed whole; its log is of no interest here.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
        const char* argv[] = {LUMIVORNE_SOUND_SERVER, GetParam().driver, nullptr};
        ASSERT_EQ(posix_spawn(&server_, LUMIVORNE_SOUND_SERVER, &quiet, &attributes, const_cast<char**>(argv), environ),
                  0);
        posix_spawn_file_actions_destroy(&quiet);
        posix_spawnattr_destroy(&attributes);
        Eventually([&] { return fs::exists(room_ / GetParam().socket); }, "the server's socket");
    }
    void StopServer() {
        if (server_ <= 0) return;
        kill(-server_, SIGKILL);
        waitpid(server_, nullptr, 0);
        server_ = 0;
        fs::remove(room_ / GetParam().socket);
    }
    // Runs the posted calls, as the event loop would, until it holds: a wait that lasts half a
    // minute has hung.
    template <typename Condition>
    void Eventually(Condition condition, const std::string& what) {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) FAIL() << "never: " << what;
            calls_.RunFor(50ms);
        }
    }

    fs::path room_;
    pid_t server_ = 0;
    testing::CallQueue calls_;
    testing::FaultLines faults_;
};

TEST_P(ServerStreamsTest, MusicAndEffectsPlayAndComeBackAfterTheServerRestarts) {
    StartServer();
    {
        SoundStreams output(calls_.Poster(), faults_.Reporting());
        SoundDirector sound(output, output.Music(), (room_ / "audio").string());
        ASSERT_TRUE(output.WaitUntilOpen()) << testing::Joined(faults_.Lines());
        const auto musicFlows = [&] {
            const std::uint64_t filled = output.Music().BuffersFilled();
            return [&output, filled] { return output.Music().BuffersFilled() > filled + 2; };
        };
        const auto effectHeard = [&] {
            const auto before = output.Effects().LastBegun();
            sound.PlayEffect(Effect::Combo);
            return [&output, before] { return output.Effects().LastBegun() > before; };
        };
        Eventually(musicFlows(), "the music on the server");
        // An expected effect finds its stream open before it comes.
        output.ExpectEffect(0, 1000);
        Eventually([&] { return output.Effects().QuietFills() > 0; }, "the effects' stream open before the effect");
        Eventually(effectHeard(), "an effect on the server");

        StopServer();
        Eventually([&] { return !faults_.Lines().empty(); }, "the sound going away");
        StartServer();
        Eventually([&] { return faults_.Lines().size() >= 2; }, "the sound coming back");
        Eventually(musicFlows(), "the music on the new server");
        Eventually(effectHeard(), "an effect on the new server");
    }
    // Each loss is said once and each return once. On Debian 13 (SDL 2.32) the game has now and
    // then lost its stream a second time soon after the first return, and come back again.
    const std::vector<std::string> lines = faults_.Lines();
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], i % 2 == 0 ? "the sound device went away, opening it again" : "the sound is back")
            << testing::Joined(lines);
    }
    EXPECT_EQ(lines.size() % 2, 0U) << testing::Joined(lines);
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerStreamsTest, ::testing::Values(kPulseAudio, kPipeWire),
                         [](const auto& info) { return std::string(info.param.driver); });

}  // namespace
}  // namespace lumivorne
