// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/game.h"
#include "support/recording_fakes.h"
#include "support/recording_view.h"
#include "support/scripted_host.h"

namespace lumivorne::testing {

// A game wired to the scripted host and the recording fakes, started up as the window does.
struct GameRig {
    explicit GameRig(unsigned seed = 1, std::uint32_t firstTick = 1000);

    void At(std::uint64_t time, int keyCode);
    void QuitAt(std::uint64_t time) {
        host.At(time, [this] { game.Quit(); });
    }
    // Makes the Highscores window that H opens stay open for ms.
    void KeepModalOpenFor(std::uint64_t ms);
    // Runs a new game until it ends, is quit, or waits with nothing more scheduled.
    void Play() { game.NewGame(); }
    // Schedules a position for the first moment of the next game: the falling piece's colours
    // (top to bottom) and gems at rest, given as {x, y, colour}.
    struct Gem {
        int X, Y;
        std::int16_t Colour;
    };
    void SetUpAtStart(std::initializer_list<std::int16_t> pieceColours, std::initializer_list<Gem> gems);

    ScriptedHost host;
    RecordingView view{[this] { return host.Now(); }};
    RecordingAudio audio;
    RecordingGameWindows windows;
    RunTables tables;
    Game game{host, view, audio, windows, tables};
    // When the first piece of the last game was spawned.
    std::uint64_t gameStart = 0;
};

}  // namespace lumivorne::testing
