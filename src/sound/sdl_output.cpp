// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sdl_output.h"

#include <alsa/asoundlib.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "base/sdl_parts.h"
#include "sound/sound_server.h"

namespace lumivorne {
namespace {

constexpr int kEffectChannel = 0;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

int BufferFramesFor(const std::string& driver) {
    // Through a sound server SDL makes one buffer the server's whole target length, and the
    // server wakes several times for each. Measured here (bench/sound_servers.py, null sinks, a
    // level-0 game, game + server, % of a core): PulseAudio 7.2 at 512 frames, 4.5 at 1024, 3.1
    // at 2048; PipeWire (48 kHz) 7.8, 8.3, 4.6: its graph runs 256-frame cycles for both 512 and
    // 1024, so there only the game's own wake-ups halve. An effect reached the server's mix
    // within 40 ms at 1024 frames on PulseAudio and 47 ms on PipeWire (medians 25-33 ms), but
    // took 52-58 ms in the median at 2048: 1024 (23 ms) is the largest within the 50 ms budget.
    // No size within it rides out this machine's stalls: over 10 idle minutes the game's stream
    // ran dry 34 times on PulseAudio, a 2048-frame stream beside it 13 times, at the same moments.
    if (driver == "pulseaudio" || driver == "pipewire") return 1024;
    // Straight to the card (ALSA), and SDL's disk and dummy drivers: the card's own buffer is
    // all the latency, and nothing else wakes for ours.
    return 512;
}

SdlOutput::SdlOutput(SdlMusic::Poster postToGuiThread, Settings settings)
    : settings_(std::move(settings)), music_(std::move(postToGuiThread), settings_.soundFonts, settings_.report) {
    if (!settings_.reportFiles) music_.QuietAboutFiles();
    // Detached: a server that never answers keeps it inside SDL for good, and nobody may wait for
    // that. It holds the shared part and a copy of the settings.
    std::thread([opening = opening_, settings = settings_, &music = music_] {
        OpenDevice(opening, settings, music);
        // SDL frees what it keeps per thread only for threads of its own.
        SDL_TLSCleanup();
    }).detach();
    watch_ = std::thread([this] { WatchTheOpening(); });
}

SdlOutput::~SdlOutput() {
    bool open = false;
    {
        std::lock_guard lock(opening_->mutex);
        opening_->gone = true;
        open = opening_->state == State::Open;
    }
    opening_->settled.notify_all();
    watch_.join();
    if (open) Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    // The device itself closes with the process. Closing it here waits for the audio thread and,
    // with some sound servers, for the buffered sound to drain: up to a tenth of a second that
    // Exit must not wait. The game opens one output for its whole run.
}

void SdlOutput::OpenDevice(const std::shared_ptr<Opening>& opening, Settings settings, SdlMusic& music) {
    const auto settle = [&](State state) {
        {
            std::lock_guard lock(opening->mutex);
            // Gone: we are not to be touched, and the process is ending.
            if (opening->gone) return;
            opening->state = state;
            opening->bufferFrames = settings.bufferFrames;
            if (state == State::Open) music.DeviceOpened(settings.sampleRate);
        }
        opening->settled.notify_all();
    };
    // Without a sound card libasound would print its own lines for every device SDL tries; ours
    // below says it once.
    snd_lib_error_set_handler(IgnoreAlsaError);
    // Only SDL's audio: a sound that fails leaves the pads playing.
    std::string why;
    // Where PipeWire serves PulseAudio's socket, SDL 2 still picks its PulseAudio driver, and
    // PipeWire's stand-in for that server then costs more than the game itself. Measured here
    // (bench/sound_servers.py), game + servers took 6.7 % of a core that way and 2.7 % on SDL's
    // PipeWire driver. A player's own SDL_AUDIODRIVER still decides.
    const bool started = std::getenv("SDL_AUDIODRIVER") == nullptr && PulseServerIsPipeWire(std::getenv) &&
                   StartSdlAudioOn("pipewire", why);
    if (!started && !StartSdlPart(SDL_INIT_AUDIO, why)) {
        settings.report("no sound (" + why + "), playing silent");
        settle(State::Failed);
        return;
    }
    if (settings.bufferFrames == 0) {
        const char* driver = SDL_GetCurrentAudioDriver();
        settings.bufferFrames = BufferFramesFor(driver != nullptr ? driver : "");
    }
    // No format changes allowed: SDL converts, and the synthesizer can rely on 16-bit stereo.
    if (Mix_OpenAudioDevice(settings.sampleRate, AUDIO_S16SYS, 2, settings.bufferFrames, nullptr, 0) != 0) {
        settings.report(std::string("no sound device (") + Mix_GetError() + "), playing silent");
        EndSdlPart(SDL_INIT_AUDIO);
        settle(State::Failed);
        return;
    }
    Mix_AllocateChannels(1);
    settle(State::Open);
}

void SdlOutput::WatchTheOpening() {
    std::unique_lock lock(opening_->mutex);
    const bool settled = opening_->settled.wait_for(lock, settings_.patience,
                                                    [this] { return opening_->gone || opening_->state != State::Opening; });
    if (!settled) settings_.report("the sound server does not answer, playing silent");
}

bool SdlOutput::WaitUntilOpen() {
    std::unique_lock lock(opening_->mutex);
    opening_->settled.wait(lock, [this] { return opening_->state != State::Opening; });
    return opening_->state == State::Open;
}

bool SdlOutput::StillOpening() const {
    std::lock_guard lock(opening_->mutex);
    return opening_->state == State::Opening;
}

bool SdlOutput::IsOpen() const {
    std::lock_guard lock(opening_->mutex);
    return opening_->state == State::Open;
}

int SdlOutput::BufferFrames() const {
    std::lock_guard lock(opening_->mutex);
    return opening_->bufferFrames;
}

Mix_Chunk* SdlOutput::Chunk(const std::string& path) {
    const auto known = chunks_.find(path);
    if (known != chunks_.end()) return known->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr && settings_.reportFiles) settings_.report("the sound " + path + " cannot be played (" + Mix_GetError() + ")");
    chunks_.emplace(path, chunk);
    return chunk;
}

void SdlOutput::PlayFile(const std::string& path) {
    if (!IsOpen()) return;
    if (Mix_Chunk* chunk = Chunk(path)) Mix_PlayChannel(kEffectChannel, chunk, 0);
}

}  // namespace lumivorne
