// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Scans the process's threads under /proc; one whose kernel name starts with "SDLAudio" counts as
// running sound. If the process is gone, the error code leaves the loop empty and the answer is
// false.
bool HasAudioThread(pid_t pid) {
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("SDLAudio", 0) == 0) return true;
    }
    return false;
}

class SignalTest : public ::testing::TestWithParam<int> {};

// With sound running, Ctrl+C and kill still end the game at once, as signals do by default.
TEST_P(SignalTest, EndsTheProgramWithSoundRunning) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // In the child: an offscreen Qt, the dummy SDL driver and a scratch HOME, so the game starts
    // without a display or sound card; _exit(127) is reached only if execl fails.
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("HOME", "/tmp", 1);
        freopen("/dev/null", "w", stderr);
        execl(LUMIVORNE_PROGRAM, LUMIVORNE_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (!HasAudioThread(pid) && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(10ms);
    const bool soundStarted = HasAudioThread(pid);

    // The signal is sent even when no audio thread was seen, so that the child is always reaped
    // before the asserts.
    kill(pid, GetParam());
    int status = 0;
    giveUp = std::chrono::steady_clock::now() + 5s;
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(10ms);
    }
    // The child ignored the signal for 5 s: SIGKILL and a blocking wait, so that no child outlives
    // the test.
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(soundStarted) << "the program never started its sound";
    ASSERT_NE(ended, 0) << "the program did not end";
    // The child must die of the very signal sent, not exit normally from a handler.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sound, SignalTest, ::testing::Values(SIGTERM, SIGINT));

}  // namespace
