// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/music_player.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace lumivorne {

// MIDI music synthesized by FluidSynth as it plays. It loads on a thread of its own, before anyone
// else touches it; then the GUI thread starts and stops it, and Fill runs on the audio thread.
// Both hold mutex_ for the whole of each call, so a file started while the last one ends can never
// inherit that end.
class LiveMusic {
public:
    enum class State { Silent, Playing, Ended, Failed };

    LiveMusic() = default;
    ~LiveMusic();
    LiveMusic(const LiveMusic&) = delete;
    LiveMusic& operator=(const LiveMusic&) = delete;

    // Once, before the first Start; false when no SoundFont could be read.
    bool Load(const std::vector<std::string>& soundFonts, int sampleRate);
    // Plays a standard MIDI file's bytes from their start in place of the last file, at the given
    // gain over the synthesizer's own; the notes still sounding ring out.
    void Start(std::vector<char> midi, Repeat repeat, double level);
    // The last file again from its start.
    void Restart();
    State CurrentState() const;

    // Interleaved 16-bit stereo. True when the file ended or failed in this block: the caller
    // tells the GUI thread, after this has returned and released the lock.
    bool Fill(std::uint8_t* stream, int bytes);

private:
    void StartPlayer();
    void DropPlayer();

    mutable std::mutex mutex_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::vector<char> midi_;
    Repeat repeat_ = Repeat::Once;
    State state_ = State::Silent;
    bool heard_ = false;       // whether the current file has sent a single tick
    float normalGain_ = 0.2F;  // the synthesizer's own
};

}  // namespace lumivorne
