#include "sound/sdl_music.h"

#include <fluidsynth.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace lumivorne {
namespace {

constexpr int kBytesPerFrame = 4;

std::vector<char> ReadMidiFile(const std::string& fileName, const char*& why) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        why = "cannot be read";
        return {};
    }
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) {
        why = "is not a MIDI file";
        return {};
    }
    return bytes;
}

}  // namespace

SdlMusic::SdlMusic(Poster postToGuiThread) : post_(std::move(postToGuiThread)) {}

SdlMusic::~SdlMusic() {
    if (player_ != nullptr) delete_fluid_player(player_);
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
}

bool SdlMusic::LoadSynthesizer(const std::vector<std::string>& soundFonts, int sampleRate) {
    // Our own line per fault says enough; FluidSynth's would add several.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) return false;
    // Reverb and chorus off and a low rate: under half the processor time, and the small
    // SoundFont still sounds clean without them.
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings_, "synth.reverb.active", 0);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setint(settings_, "synth.polyphony", 64);
    fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
    // A track that starts again keeps the tails of its last notes: no bump at the loop.
    fluid_settings_setint(settings_, "player.reset-synth", 0);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) return false;
    // Linear interpolation: a fifth less work than the default, no difference heard at this rate.
    fluid_synth_set_interp_method(synth_, -1, FLUID_INTERP_LINEAR);
    for (const std::string& soundFont : soundFonts) {
        if (fluid_synth_sfload(synth_, soundFont.c_str(), 1) != FLUID_FAILED) {
            sampleRate_ = sampleRate;
            return true;
        }
    }
    std::fprintf(stderr, "Lumivorne: no General MIDI SoundFont found (%s), playing without music\n",
                 soundFonts.empty() ? "none given" : soundFonts.front().c_str());
    return false;
}

void SdlMusic::ReportOnce(const std::string& fileName, const char* why) {
    if (quiet_ || !reported_.insert(fileName).second) return;
    std::fprintf(stderr, "Lumivorne: the music file %s %s, playing without it\n", fileName.c_str(), why);
}

void SdlMusic::SetFileName(const std::string& fileName) {
    const char* why = nullptr;
    std::vector<char> midi = ReadMidiFile(fileName, why);
    std::lock_guard lock(mutex_);
    if (why != nullptr) ReportOnce(fileName, why);
    fileName_ = fileName;
    midi_ = std::move(midi);
    ++fileSerial_;
    ++version_;
    playing_ = true;
    ended_ = false;
}

std::string SdlMusic::FileName() const {
    std::lock_guard lock(mutex_);
    return fileName_;
}

void SdlMusic::Play() {
    std::lock_guard lock(mutex_);
    ++version_;
    playing_ = true;
    // A track whose end was cut short by a stop plays again from its start.
    if (ended_) {
        ended_ = false;
        ++fileSerial_;
    }
}

void SdlMusic::Stop() {
    std::lock_guard lock(mutex_);
    ++version_;
    playing_ = false;
}

void SdlMusic::StartLoadedFile(const std::vector<char>& midi) {
    if (player_ != nullptr) {
        delete_fluid_player(player_);
        player_ = nullptr;
        fluid_synth_all_notes_off(synth_, -1);
    }
    framesPlayed_ = 0;
    if (midi.empty()) return;
    player_ = new_fluid_player(synth_);
    if (player_ == nullptr) return;
    fluid_player_add_mem(player_, midi.data(), midi.size());
    fluid_player_play(player_);
}

void SdlMusic::DeliverTrackEnd(std::uint64_t version) {
    {
        std::lock_guard lock(mutex_);
        if (version != version_) return;
    }
    if (onTrackEnd_) onTrackEnd_();
}

void SdlMusic::Fill(std::uint8_t* stream, int bytes) {
    std::uint64_t version = 0;
    bool playing = false;
    {
        std::lock_guard lock(mutex_);
        if (playing_ && !ended_ && fileSerial_ != loadedSerial_) {
            loadedSerial_ = fileSerial_;
            StartLoadedFile(midi_);
        }
        playing = playing_;
        version = version_;
    }
    // After the last event the released notes still ring out; then nothing is left to render.
    if (!playing || (player_ == nullptr && fluid_synth_get_active_voice_count(synth_) == 0)) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    const int frames = bytes / kBytesPerFrame;
    fluid_synth_write_s16(synth_, frames, stream, 0, 2, stream, 1, 2);
    if (player_ == nullptr) return;
    framesPlayed_ += frames;
    if (fluid_player_get_status(player_) != FLUID_PLAYER_DONE) return;
    delete_fluid_player(player_);
    player_ = nullptr;
    std::lock_guard lock(mutex_);
    ended_ = true;
    // A file FluidSynth gives up on at once would otherwise restart many times a second.
    if (framesPlayed_ < sampleRate_) {
        ReportOnce(fileName_, "cannot be played");
        return;
    }
    post_([this, version] { DeliverTrackEnd(version); });
}

}  // namespace lumivorne
