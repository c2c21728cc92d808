// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the click effect through the game's sound output at irregular moments and prints, for
// each, the steady clock (CLOCK_MONOTONIC) in nanoseconds just before PlayFile. bench/sound_servers.py
// records the sound server's mix at the same time and times each click's arrival there.
//   effect_clicks AUDIO_FOLDER COUNT [FRAMES RATE] [--music TRACK] [--unexpected]
// FRAMES and RATE replace the game's own choice. Without --music no music plays; with it, TRACK
// (a silent one, so that a click stands out) plays throughout on the music's stream, as the
// game's music does beside its effects. Each click is expected a level-0 step (800 ms) ahead, as
// the game expects a landing's; --unexpected times clicks that come unannounced, as the first
// after a player drops a piece does.
#include <SDL.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "gui_thread_stand_in.h"
#include "sound/sound_streams.h"

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    std::string music;
    bool expect = true;
    for (;;) {
        if (argc >= 5 && std::strcmp(argv[argc - 2], "--music") == 0) {
            music = argv[argc - 1];
            argc -= 2;
        } else if (argc >= 4 && std::strcmp(argv[argc - 1], "--unexpected") == 0) {
            expect = false;
            argc -= 1;
        } else {
            break;
        }
    }
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: effect_clicks AUDIO_FOLDER COUNT [FRAMES RATE] [--music TRACK] [--unexpected]\n");
        return 2;
    }
    const std::string click = std::string(argv[1]) + "/sounds/m_click.wav";
    const int count = std::atoi(argv[2]);
    lumivorne::SoundStreams::Settings settings;
    if (argc == 5) {
        settings.bufferFrames = std::atoi(argv[3]);
        settings.sampleRate = std::atoi(argv[4]);
    }
    CallQueue calls;
    lumivorne::SoundStreams output([&calls](std::function<void()> call) { calls.Post(std::move(call)); }, settings);
    if (!output.WaitUntilOpen()) return 1;
    if (!music.empty()) output.Music().Play(music, lumivorne::Repeat::Forever);
    std::printf("driver %s, %d frames at %d Hz\n", SDL_GetCurrentAudioDriver(), output.BufferFrames(),
                output.SampleRate());
    // Loads the click and settles the stream before the first click is timed.
    output.PlayFile(click);
    calls.RunFor(1s);
    std::mt19937 random(3);
    // Far apart, each click over and its stream closed before the next is expected; irregular, so
    // none keeps a phase against the buffers.
    const auto waitForTheNext = [&] {
        constexpr int kStepMs = 800;
        calls.RunFor(std::chrono::milliseconds(std::uniform_int_distribution<int>(300, 600)(random)));
        // As the game tells of a landing a level-0 step ahead; --unexpected leaves that out.
        if (expect) output.ExpectEffect(kStepMs, kStepMs);
        calls.RunFor(std::chrono::milliseconds(kStepMs));
    };
    waitForTheNext();
    for (int i = 0; i < count; ++i) {
        const auto at = std::chrono::steady_clock::now().time_since_epoch();
        output.PlayFile(click);
        std::printf("click %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(at).count()));
        std::fflush(stdout);
        waitForTheNext();
    }
    return 0;
}
