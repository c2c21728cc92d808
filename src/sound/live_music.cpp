// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/live_music.h"

#include <fluidsynth.h>

#include <cstring>
#include <utility>

namespace lumivorne {
namespace {

constexpr int kBytesPerFrame = 4;

}  // namespace

LiveMusic::~LiveMusic() {
    if (player_ != nullptr) delete_fluid_player(player_);
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
}

bool LiveMusic::Load(const std::vector<std::string>& soundFonts, int sampleRate) {
    // Our own line per fault says enough; FluidSynth's would add several.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    std::lock_guard lock(mutex_);
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) return false;
    // Reverb and chorus off: under half the processor time. This path only plays MIDI files that
    // have no rendering beside them.
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings_, "synth.reverb.active", 0);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setint(settings_, "synth.polyphony", 64);
    fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
    // A file that follows another keeps the tails of its last notes: no bump at the join.
    fluid_settings_setint(settings_, "player.reset-synth", 0);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) return false;
    normalGain_ = fluid_synth_get_gain(synth_);
    // Linear interpolation: a fifth less work than the default, no difference heard.
    fluid_synth_set_interp_method(synth_, -1, FLUID_INTERP_LINEAR);
    for (const std::string& soundFont : soundFonts) {
        if (fluid_synth_sfload(synth_, soundFont.c_str(), 1) != FLUID_FAILED) return true;
    }
    delete_fluid_synth(synth_);
    synth_ = nullptr;
    return false;
}

void LiveMusic::DropPlayer() {
    if (player_ == nullptr) return;
    delete_fluid_player(player_);
    player_ = nullptr;
    // Released, not cut: their tails ring out under what comes next.
    fluid_synth_all_notes_off(synth_, -1);
}

void LiveMusic::StartPlayer() {
    DropPlayer();
    heard_ = false;
    state_ = State::Failed;
    player_ = new_fluid_player(synth_);
    if (player_ == nullptr) return;
    if (fluid_player_add_mem(player_, midi_.data(), midi_.size()) != FLUID_OK ||
        fluid_player_play(player_) != FLUID_OK) {
        DropPlayer();
        return;
    }
    state_ = State::Playing;
}

void LiveMusic::Start(std::vector<char> midi, Repeat repeat, double level) {
    std::lock_guard lock(mutex_);
    if (synth_ == nullptr) return;
    midi_ = std::move(midi);
    repeat_ = repeat;
    fluid_synth_set_gain(synth_, static_cast<float>(normalGain_ * level));
    StartPlayer();
}

void LiveMusic::Restart() {
    std::lock_guard lock(mutex_);
    if (synth_ != nullptr && !midi_.empty()) StartPlayer();
}

LiveMusic::State LiveMusic::CurrentState() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool LiveMusic::Fill(std::uint8_t* stream, int bytes) {
    std::lock_guard lock(mutex_);
    // Once the last notes have rung out there is nothing left to render.
    if (synth_ == nullptr || (player_ == nullptr && fluid_synth_get_active_voice_count(synth_) == 0)) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return false;
    }
    fluid_synth_write_s16(synth_, bytes / kBytesPerFrame, stream, 0, 2, stream, 1, 2);
    if (player_ == nullptr) return false;
    // FluidSynth calls a file done only seconds after its last note: its end is its last tick.
    const int total = fluid_player_get_total_ticks(player_);
    heard_ = heard_ || total > 0;
    const bool atEnd = total > 0 && fluid_player_get_current_tick(player_) >= total;
    const bool done = fluid_player_get_status(player_) == FLUID_PLAYER_DONE;
    if (!atEnd && !done) return false;
    if (!heard_) {
        // FluidSynth gave up on the file before its first tick.
        DropPlayer();
        state_ = State::Failed;
        return true;
    }
    if (repeat_ == Repeat::Forever) {
        StartPlayer();
        return false;
    }
    DropPlayer();
    state_ = State::Ended;
    return true;
}

}  // namespace lumivorne
