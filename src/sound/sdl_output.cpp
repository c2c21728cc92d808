// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sdl_output.h"

#include <alsa/asoundlib.h>

#include <cstdint>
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
    std::thread([device = device_, settings = settings_, &music = music_] {
        Keep(device, settings, music);
        // SDL frees what it keeps per thread only for threads of its own.
        SDL_TLSCleanup();
    }).detach();
    watch_ = std::thread([this] { WatchTheOpening(); });
}

SdlOutput::~SdlOutput() {
    {
        std::lock_guard lock(device_->mutex);
        device_->gone = true;
        // Chunks are loaded only while the device is open; while the keeper reopens it, the
        // mixer is its own, and the process ends without waiting for it (see StillOpening).
        if (device_->state == State::Open) {
            Mix_HaltChannel(-1);
            // Takes the device lock: from here on the audio thread calls nothing of ours.
            Mix_HookMusic(nullptr, nullptr);
            SDL_DelEventWatch(NoticeRemoval, device_.get());
            for (auto& [path, chunk] : chunks_) {
                if (chunk != nullptr) Mix_FreeChunk(chunk);
            }
        }
    }
    device_->settled.notify_all();
    {
        std::lock_guard lock(device_->lostMutex);
        device_->leaving = true;
    }
    device_->lostOrGone.notify_all();
    watch_.join();
    // The device itself closes with the process. Closing it here waits for the audio thread and,
    // with some sound servers, for the buffered sound to drain: up to a tenth of a second that
    // Exit must not wait. The game opens one output for its whole run.
}

bool SdlOutput::Open(Settings& settings, std::string& driver, std::string& why) {
    bool started = false;
    if (!driver.empty()) {
        started = StartSdlAudioOn(driver.c_str(), why);
    } else {
        // Where PipeWire serves PulseAudio's socket, SDL 2 still picks its PulseAudio driver, and
        // PipeWire's stand-in for that server then costs more than the game itself. Measured here
        // (bench/sound_servers.py), game + servers took 6.7 % of a core that way and 2.7 % on
        // SDL's PipeWire driver. A player's own SDL_AUDIODRIVER still decides.
        started = std::getenv("SDL_AUDIODRIVER") == nullptr && PulseServerIsPipeWire(std::getenv) &&
                  StartSdlAudioOn("pipewire", why);
        // Only SDL's audio: a sound that fails leaves the pads playing.
        started = started || StartSdlPart(SDL_INIT_AUDIO, why);
    }
    if (!started) {
        why = "no sound (" + why + ")";
        return false;
    }
    if (driver.empty()) {
        const char* current = SDL_GetCurrentAudioDriver();
        driver = current != nullptr ? current : "";
    }
    if (settings.bufferFrames == 0) settings.bufferFrames = BufferFramesFor(driver);
    // No format changes allowed: SDL converts, and the synthesizer can rely on 16-bit stereo.
    if (Mix_OpenAudioDevice(settings.sampleRate, AUDIO_S16SYS, 2, settings.bufferFrames, nullptr, 0) != 0) {
        why = std::string("no sound device (") + Mix_GetError() + ")";
        EndSdlPart(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    return true;
}

void SdlOutput::Keep(const std::shared_ptr<Device>& device, Settings settings, SdlMusic& music) {
    // Gone: we are not to be touched, and the process is ending.
    const auto settle = [&](State state) {
        {
            std::lock_guard lock(device->mutex);
            if (device->gone) return false;
            const bool first = device->state == State::Opening;
            device->state = state;
            device->bufferFrames = settings.bufferFrames;
            if (state == State::Open) {
                Mix_HookMusic(SdlMusic::Fill, &music);
                SDL_AddEventWatch(NoticeRemoval, device.get());
                // Told before anyone waiting for the device hears it is open.
                if (first) music.DeviceOpened(settings.sampleRate);
            } else if (state == State::Reopening) {
                // The mixer keeps its hook across a close: a device opened again after we are
                // gone would call it.
                Mix_HookMusic(nullptr, nullptr);
                SDL_DelEventWatch(NoticeRemoval, device.get());
            }
        }
        device->settled.notify_all();
        return true;
    };
    const auto waitUntil = [&](auto until) {
        std::unique_lock lock(device->lostMutex);
        return until(lock);
    };
    // Without a sound card libasound would print its own lines for every device SDL tries; ours
    // below says it once.
    snd_lib_error_set_handler(IgnoreAlsaError);
    std::string why;
    // The driver the device first opened on, and opens on again: the player's sound server, never
    // a sound card behind its back while the server is away.
    std::string driver;
    if (!Open(settings, driver, why)) {
        settings.report(why + ", playing silent");
        settle(State::Failed);
        return;
    }
    if (!settle(State::Open)) return;
    for (;;) {
        if (!Playing(device, music) || !settle(State::Reopening)) return;
        settings.report("the sound device went away, opening it again");
        Mix_CloseAudio();
        // From the start: SDL's driver still holds its connection to the server that went away.
        EndSdlPart(SDL_INIT_AUDIO);
        bool open = false;
        while (!open) {
            // At most once a second, and never once we are gone.
            if (waitUntil([&](std::unique_lock<std::mutex>& lock) {
                    return device->lostOrGone.wait_for(lock, std::chrono::seconds(1), [&] { return device->leaving; });
                })) {
                return;
            }
            open = Open(settings, driver, why);
        }
        if (!settle(State::Open)) return;
        settings.report("the sound is back");
    }
}

bool SdlOutput::Playing(const std::shared_ptr<Device>& device, const SdlMusic& music) {
    // SDL's PulseAudio driver reports a server that went away; its PipeWire driver (2.26) does
    // not, but its device then asks for no more sound. So a look once a second, and two in a row
    // with nothing asked of the music take the device for gone.
    std::uint64_t lastFilled = 0;
    int still = 0;
    for (;;) {
        {
            std::unique_lock lock(device->lostMutex);
            device->lostOrGone.wait_for(lock, std::chrono::seconds(1), [&] { return device->lost || device->leaving; });
            if (device->leaving) return false;
            if (std::exchange(device->lost, false)) return true;
        }
        std::lock_guard lock(device->mutex);
        if (device->gone) return false;
        const std::uint64_t filled = music.BuffersFilled();
        still = filled == lastFilled ? still + 1 : 0;
        lastFilled = filled;
        if (still == 2) return true;
    }
}

int SdlOutput::NoticeRemoval(void* device, SDL_Event* event) {
    // On SDL's audio thread, which must not wait for us: the keeper closes the device.
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0) {
        auto* shared = static_cast<Device*>(device);
        {
            std::lock_guard lock(shared->lostMutex);
            shared->lost = true;
        }
        shared->lostOrGone.notify_all();
    }
    return 1;
}

void SdlOutput::WatchTheOpening() {
    std::unique_lock lock(device_->mutex);
    const bool settled = device_->settled.wait_for(lock, settings_.patience,
                                                   [this] { return device_->gone || device_->state != State::Opening; });
    if (!settled) settings_.report("the sound server does not answer, playing silent");
}

bool SdlOutput::WaitUntilOpen() {
    std::unique_lock lock(device_->mutex);
    device_->settled.wait(lock, [this] { return device_->state == State::Open || device_->state == State::Failed; });
    return device_->state == State::Open;
}

bool SdlOutput::StillOpening() const {
    std::lock_guard lock(device_->mutex);
    return device_->state == State::Opening || device_->state == State::Reopening;
}

int SdlOutput::BufferFrames() const {
    std::lock_guard lock(device_->mutex);
    return device_->bufferFrames;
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
    // Held throughout: the keeper closes no device under an effect starting.
    std::lock_guard lock(device_->mutex);
    if (device_->state != State::Open) return;
    if (Mix_Chunk* chunk = Chunk(path)) Mix_PlayChannel(kEffectChannel, chunk, 0);
}

}  // namespace lumivorne
