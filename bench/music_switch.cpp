// SPDX-License-Identifier: GPL-3.0-or-later
// Switches the title music off and on through the game's sound output at irregular moments, and
// prints, for each switch, the steady clock (CLOCK_MONOTONIC) in nanoseconds just before it.
// bench/sound_servers.py records the sound server's mix meanwhile and times when each switch is
// heard there.
//   music_switch AUDIO_FOLDER COUNT
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "gui_thread_stand_in.h"
#include "sound/sound_streams.h"

namespace {

using Clock = std::chrono::steady_clock;

void Stamp(const char* what) {
    const auto at = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    std::printf("%s %lld\n", what, static_cast<long long>(at));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    if (argc != 3) {
        std::fprintf(stderr, "usage: music_switch AUDIO_FOLDER COUNT\n");
        return 2;
    }
    const std::string title = std::string(argv[1]) + "/music/track00.mid";
    const int count = std::atoi(argv[2]);
    CallQueue calls;
    lumivorne::SoundStreams output([&calls](std::function<void()> call) { calls.Post(std::move(call)); }, {});
    if (!output.WaitUntilOpen()) return 1;
    lumivorne::TrackPlayer& music = output.Music();
    music.Play(title, lumivorne::Repeat::Forever);
    calls.RunFor(3s);
    std::mt19937 random(5);
    // Off for longer than the stream lingers, so each Music On finds it closed; irregular, so no
    // switch keeps a phase against the buffers.
    const auto pause = [&] {
        return std::chrono::milliseconds(std::uniform_int_distribution<int>(2500, 4000)(random));
    };
    for (int i = 0; i < count; ++i) {
        Stamp("off");
        music.Pause();
        calls.RunFor(pause());
        Stamp("on");
        music.Resume();
        calls.RunFor(pause());
    }
    return 0;
}
