// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_streams.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/sdl_parts.h"
#include "sound/sound_server.h"

namespace lumivorne {
namespace {

constexpr int kChannels = 2;
// How often the keeper looks at the streams while they play.
constexpr std::chrono::seconds kLook{1};
// Through a sound server a stream closes once silent for a while: open, it keeps the server
// waking. The music's after two looks, as music is seldom off; the effects' a moment after each
// effect, as they are short, and open it at the pace of its short buffer.
constexpr int kMusicLingerLooks = 2;
constexpr std::chrono::milliseconds kEffectsLinger{250};
// How long before an expected effect its stream opens, as PipeWire's graph takes up to one of the
// music's cycles to take it in; and how long after it stays open, as the effect may come late.
constexpr std::chrono::milliseconds kReadyMargin{100};

bool ThroughServer(const std::string& driver) { return driver == "pulseaudio" || driver == "pipewire"; }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

int EffectFramesFor(const std::string& driver) {
    // Through a sound server the effects' stream asks for this much at a time. Measured here
    // (bench/sound_servers.py, null sinks): on PulseAudio, with each effect dropping what the
    // stream holds ahead of it, an effect reached the mix within 17 ms (median 1.4 ms), and a
    // level-0 game left to fall woke game and server 45 times a second, where SDL's stream for
    // each effect, with a connection of its own, cost 109. On PipeWire the request sets the
    // graph's cycle while an effect sounds, and an effect is mixed one cycle after its stream
    // is first asked for it: beside music (latency --beside-music, stamped with the graph's own
    // cycles), an effect expected a step ahead, its stream open, reached the mix within 43 ms
    // (median 34); one that woke its stream waited for the music's cycle first, within 86 ms.
    if (ThroughServer(driver)) return 1024;
    // Straight to the card (ALSA), and SDL's disk and dummy drivers: the card's own buffer is
    // all the latency, and nothing else wakes for ours.
    return 512;
}

int MusicFramesFor(const std::string& driver) {
    // The longer the music's buffer, the less a server wakes for it; its stream asks for a quarter
    // at a time. On PulseAudio, measured here (bench/sound_servers.py, null sinks), game and
    // server together woke 34 times a second on the title screen at 16384 frames, 24 at 24576 and
    // 21 at 32768; Music Off was silent within 3 ms and Music On heard within 8 ms at any length.
    // SDL's own stream could not drop the buffer: Music Off took 195 ms at 16384. The length
    // still delays a change of track, heard once what the buffer holds has played: 24576 frames
    // (557 ms) keeps that short. PipeWire holds no more than one request, and runs its graph at
    // most 2048 frames a cycle (Debian 12's 0.3.65 at 48 kHz): a quarter of 8192 asks for that,
    // and game and server woke 73 times a second on the title, where its own pw-play costs 98.
    if (driver == "pulseaudio") return 24576;
    if (driver == "pipewire") return 8192;
    return EffectFramesFor(driver);
}

bool EffectsApartOn(const std::string& driver) { return ThroughServer(driver); }

SoundStreams::SoundStreams(TrackPlayer::Poster postToGuiThread, Settings settings)
    : settings_(std::move(settings)), music_(std::move(postToGuiThread), settings_.soundFonts, settings_.report) {
    if (!settings_.reportFiles) music_.QuietAboutFiles();
    music_.OnSounding([this](bool sounding) {
        if (sounding) {
            Want(kMusic);
            return;
        }
        {
            std::lock_guard lock(device_->lostMutex);
            device_->silenced = true;
        }
        device_->lostOrGone.notify_all();
    });
    // Detached: a server that never answers keeps it inside SDL for good, and nobody may wait for
    // that. It holds the shared part and a copy of the settings.
    std::thread([device = device_, settings = settings_] {
        Keep(device, settings);
        // SDL frees what it keeps per thread only for threads of its own.
        SDL_TLSCleanup();
    }).detach();
    watch_ = std::thread([this] { WatchTheOpening(); });
}

SoundStreams::~SoundStreams() {
    {
        std::lock_guard lock(device_->mutex);
        device_->gone = true;
        // While the keeper reopens the streams, SDL is its own, and the process ends without
        // waiting for it (see StillOpening).
        if (device_->state == State::Open) {
            // Each takes its stream's lock: from here on the audio threads call nothing of ours.
            for (const Stream& stream : device_->streams) stream.Pause(true);
            SDL_DelEventWatch(NoticeRemoval, device_.get());
        }
    }
    device_->settled.notify_all();
    {
        std::lock_guard lock(device_->lostMutex);
        device_->leaving = true;
    }
    device_->lostOrGone.notify_all();
    watch_.join();
    // The streams close with the process. Closing one here waits for its audio thread and, with
    // some sound servers, for the buffered sound to drain: up to a tenth of a second that Exit
    // must not wait. The game opens one output for its whole run.
}

bool SoundStreams::Open(Device& device, Settings& settings, std::string& driver, std::string& why) {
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
    if (settings.bufferFrames == 0) settings.bufferFrames = EffectFramesFor(driver);
    if (settings.musicFrames == 0) settings.musicFrames = MusicFramesFor(driver);
    {
        std::lock_guard lock(device.mutex);
        device.apart = EffectsApartOn(driver);
        device.driver = driver;
        device.effectFrames = settings.bufferFrames;
    }
    if (!OpenStream(device, settings, kMusic)) {
        why = std::string("no sound device (") + SDL_GetError() + ")";
        EndSdlPart(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void SoundStreams::Keep(const std::shared_ptr<Device>& device, Settings settings) {
    // The streams it took away, closed once the lock is let go: a server that hangs may hold
    // their closing, and sound starting must not wait for that.
    std::vector<Stream> closing;
    std::shared_ptr<ServerConnection> closingConnection;
    // Gone: we are not to be touched, and the process is ending.
    const auto settle = [&](State state) {
        {
            std::lock_guard lock(device->mutex);
            if (device->gone) return false;
            const bool first = device->state == State::Opening;
            device->state = state;
            if (state == State::Open) {
                for (const Stream& stream : device->streams) stream.Pause(false);
                SDL_AddEventWatch(NoticeRemoval, device.get());
                // Told before anyone waiting for the device hears it is open.
                if (first) device->music->DeviceOpened(settings.sampleRate, device->apart);
            } else if (state == State::Reopening) {
                SDL_DelEventWatch(NoticeRemoval, device.get());
                for (Stream& stream : device->streams) {
                    if (stream) closing.push_back(std::exchange(stream, Stream{}));
                }
                closingConnection = std::move(device->connection);
            }
        }
        device->settled.notify_all();
        return true;
    };
    // Without a sound card libasound would print its own lines for every device SDL tries; ours
    // below says it once.
    snd_lib_error_set_handler(IgnoreAlsaError);
    std::string why;
    // The driver the device first opened on, and opens on again: the player's sound server, never
    // a sound card behind its back while the server is away.
    std::string driver;
    if (!Open(*device, settings, driver, why)) {
        settings.report(why + ", playing silent");
        settle(State::Failed);
        return;
    }
    if (!settle(State::Open)) return;
    for (;;) {
        if (!Serve(*device, settings) || !settle(State::Reopening)) return;
        settings.report("the sound device went away, opening it again");
        for (Stream& stream : closing) stream.Close();
        closing.clear();
        closingConnection.reset();
        // From the start: SDL's driver still holds its connection to the server that went away.
        EndSdlPart(SDL_INIT_AUDIO);
        bool open = false;
        while (!open) {
            // At most once a second, only while there is sound to play, and never once we are gone.
            std::unique_lock lock(device->lostMutex);
            if (device->lostOrGone.wait_for(lock, std::chrono::seconds(1), [&] { return device->leaving; })) return;
            bool wanted = std::exchange(device->waits[kEffects], false);
            lock.unlock();
            {
                std::lock_guard deviceLock(device->mutex);
                if (device->gone) return;
                wanted = wanted || device->music->Audible();
            }
            if (wanted) {
                // What the streams that went away said meanwhile is old news.
                {
                    std::lock_guard lostLock(device->lostMutex);
                    device->lost = false;
                }
                open = Open(*device, settings, driver, why);
            }
        }
        if (!settle(State::Open)) return;
        settings.report("the sound is back");
    }
}

bool SoundStreams::Serve(Device& device, const Settings& settings) {
    // SDL's PulseAudio driver reports a server that went away; its PipeWire driver (2.26) does
    // not, but its stream then asks for no more sound. So a look once a second, and two in a row
    // with nothing asked of the music take the server for gone.
    using Clock = std::chrono::steady_clock;
    std::uint64_t lastFilled = 0;
    int still = 0;
    // The music's stream seen at the last look, and whether it has asked for sound since it
    // opened: a stream just opened on a busy machine may take a while to start.
    std::uint64_t lastOpening = 0;
    bool flowing = false;
    int musicSilent = 0;
    auto nextLook = Clock::now() + kLook;
    auto readyLook = Clock::time_point::max();
    const auto effectsSilent = [&] {
        return static_cast<double>(device.voice.QuietFills()) * settings.bufferFrames >=
               std::chrono::duration<double>(kEffectsLinger).count() * settings.sampleRate;
    };
    for (;;) {
        bool effectsOpen = false;
        {
            std::lock_guard lock(device.mutex);
            effectsOpen = static_cast<bool>(device.streams[kEffects]);
        }
        std::array<bool, 2> waits{};
        bool silenced = false;
        {
            std::unique_lock lock(device.lostMutex);
            auto until = std::min(nextLook, readyLook);
            if (effectsOpen) until = std::min(until, Clock::now() + kEffectsLinger);
            device.lostOrGone.wait_until(lock, until, [&] {
                return device.lost || device.leaving || device.waits[kMusic] || device.waits[kEffects] ||
                       device.silenced || device.expected;
            });
            if (device.leaving) return false;
            if (std::exchange(device.lost, false)) return true;
            waits = std::exchange(device.waits, {});
            silenced = std::exchange(device.silenced, false);
            device.expected = false;
        }
        if (silenced) CloseIfSilent(device, kMusic, [&] { return !device.music->Audible(); });
        // An expected effect finds its stream open and its server running it.
        waits[kEffects] = waits[kEffects] || EffectDue(device, readyLook);
        for (const Kind kind : {kMusic, kEffects}) {
            if (waits[kind] && !OpenStream(device, settings, kind)) return true;
        }
        CloseIfSilent(device, kEffects, [&] { return effectsSilent() && Clock::now() >= device.readyUntil; });
        if (Clock::now() < nextLook) continue;
        nextLook = Clock::now() + kLook;
        {
            // The music is ours, gone with us.
            std::lock_guard lock(device.mutex);
            if (device.gone) return false;
            musicSilent = device.music->Audible() ? 0 : musicSilent + 1;
            const std::uint64_t filled = device.music->BuffersFilled();
            const std::uint64_t opening = device.musicOpenings;
            if (opening != lastOpening || filled != lastFilled) {
                flowing = opening == lastOpening;
                still = 0;
            } else if (device.streams[kMusic] && flowing) {
                ++still;
            }
            lastOpening = opening;
            lastFilled = filled;
        }
        if (still == 2) return true;
        CloseIfSilent(device, kMusic, [&] { return musicSilent >= kMusicLingerLooks && !device.music->Audible(); });
    }
}

bool SoundStreams::OpenStream(Device& device, const Settings& settings, Kind kind) {
    bool apart = false;
    std::string driver;
    std::shared_ptr<ServerConnection> connection;
    {
        std::lock_guard lock(device.mutex);
        if (device.gone || device.streams[kind]) return true;
        device.opening = true;
        apart = device.apart;
        driver = device.driver;
        connection = device.connection;
    }
    Stream stream;
    if (apart) {
        std::string why;
        if (!connection) connection = ConnectToServer(driver, NoticeLoss, &device, why);
        // The music asks for a quarter of its length at a time. The effects ask for one buffer at
        // a time, and the server's device holds one more; each effect drops what the stream
        // holds ahead of it, so that it is heard after the device's buffer alone.
        const ServerStream::Shape shape =
            kind == kMusic ? ServerStream::Shape{settings.musicFrames, settings.musicFrames / 4, "Music"}
                           : ServerStream::Shape{3 * settings.bufferFrames, settings.bufferFrames, "Effects"};
        if (connection) {
            stream.server = connection->OpenStream(settings.sampleRate, shape, kind == kMusic ? FillMusic : FillEffects,
                                                   &device, why);
        }
        if (!stream) SDL_SetError("%s", why.c_str());
    } else {
        // No format changes allowed: SDL converts, and the music and the effects can rely on 16-bit
        // stereo.
        SDL_AudioSpec wanted{};
        wanted.freq = settings.sampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = kChannels;
        wanted.samples = static_cast<Uint16>(settings.bufferFrames);
        wanted.callback = FillMusic;
        wanted.userdata = &device;
        stream.sdl = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    std::lock_guard lock(device.mutex);
    device.opening = false;
    if (connection) device.connection = connection;
    if (!stream) return false;
    // Opened paused: it plays only once we are known to be here, and never after we are gone.
    if (!device.gone && device.state == State::Open) stream.Pause(false);
    device.streams[kind] = std::move(stream);
    if (kind == kMusic) ++device.musicOpenings;
    return true;
}

void SoundStreams::CloseIfSilent(Device& device, Kind kind, const std::function<bool()>& silent) {
    Stream stream;
    {
        std::lock_guard lock(device.mutex);
        if (device.gone || !device.apart || !device.streams[kind] || !silent()) return;
        stream = std::exchange(device.streams[kind], Stream{});
    }
    stream.Close();
}

void SoundStreams::Want(Kind kind) {
    std::lock_guard lock(device_->mutex);
    // Straight to a card the one stream stays open; while the keeper reopens, it looks each
    // second whether an effect waits.
    if (!device_->apart || device_->streams[kind] ||
        (device_->state != State::Open && device_->state != State::Reopening))
        return;
    {
        std::lock_guard lost(device_->lostMutex);
        device_->waits[kind] = true;
    }
    device_->lostOrGone.notify_all();
}

void SoundStreams::FillMusic(void* device, Uint8* stream, int bytes) {
    auto* shared = static_cast<Device*>(device);
    TrackPlayer::Fill(shared->music, stream, bytes);
    if (!shared->apart) shared->voice.MixInto(reinterpret_cast<std::int16_t*>(stream), bytes / (kChannels * 2));
}

void SoundStreams::FillEffects(void* device, Uint8* stream, int bytes) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    static_cast<Device*>(device)->voice.MixInto(reinterpret_cast<std::int16_t*>(stream), bytes / (kChannels * 2));
}

int SoundStreams::NoticeRemoval(void* device, SDL_Event* event) {
    // On SDL's audio thread, which must not wait for us: the keeper closes the streams.
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0) NoticeLoss(device);
    return 1;
}

void SoundStreams::NoticeLoss(void* device) {
    auto* shared = static_cast<Device*>(device);
    {
        std::lock_guard lock(shared->lostMutex);
        shared->lost = true;
    }
    shared->lostOrGone.notify_all();
}

void SoundStreams::Stream::Pause(bool paused) const {
    if (sdl != 0) SDL_PauseAudioDevice(sdl, paused ? 1 : 0);
    if (server) server->Pause(paused);
}

void SoundStreams::Stream::Close() {
    if (sdl != 0) SDL_CloseAudioDevice(std::exchange(sdl, 0));
    server.reset();
}

void SoundStreams::WatchTheOpening() {
    std::unique_lock lock(device_->mutex);
    const bool settled = device_->settled.wait_for(
        lock, settings_.patience, [this] { return device_->gone || device_->state != State::Opening; });
    if (!settled) settings_.report("the sound server does not answer, playing silent");
}

bool SoundStreams::WaitUntilOpen() {
    std::unique_lock lock(device_->mutex);
    device_->settled.wait(lock, [this] { return device_->state == State::Open || device_->state == State::Failed; });
    return device_->state == State::Open;
}

bool SoundStreams::StillOpening() const {
    std::lock_guard lock(device_->mutex);
    return device_->state == State::Opening || device_->state == State::Reopening || device_->opening;
}

int SoundStreams::BufferFrames() const {
    std::lock_guard lock(device_->mutex);
    return device_->effectFrames;
}

std::shared_ptr<const EffectVoice::Samples> SoundStreams::Effect(const std::string& path) {
    const auto known = effects_.find(path);
    if (known != effects_.end()) return known->second;
    std::string why;
    std::shared_ptr<const EffectVoice::Samples> samples = EffectVoice::Load(path, settings_.sampleRate, why);
    if (!samples && settings_.reportFiles) settings_.report("the sound " + path + " cannot be played (" + why + ")");
    effects_.emplace(path, samples);
    return samples;
}

void SoundStreams::ExpectEffect(std::uint32_t earliestMs, std::uint32_t latestMs) {
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(device_->mutex);
        if (!device_->apart) return;
        if (now >= device_->readyUntil) device_->readyFrom = std::chrono::steady_clock::time_point::max();
        device_->readyFrom = std::min(device_->readyFrom, now + std::chrono::milliseconds(earliestMs) - kReadyMargin);
        device_->readyUntil = std::max(device_->readyUntil, now + std::chrono::milliseconds(latestMs) + kReadyMargin);
        // Open, it stays open until then.
        if (device_->streams[kEffects]) return;
    }
    {
        std::lock_guard lock(device_->lostMutex);
        device_->expected = true;
    }
    device_->lostOrGone.notify_all();
}

bool SoundStreams::EffectDue(Device& device, std::chrono::steady_clock::time_point& look) {
    using Clock = std::chrono::steady_clock;
    const auto now = Clock::now();
    std::lock_guard lock(device.mutex);
    // Met or missed: the next expected effect sets its own.
    if (now >= device.readyUntil) device.readyFrom = Clock::time_point::max();
    look = now < device.readyFrom ? device.readyFrom : device.readyUntil;
    return now >= device.readyFrom;
}

void SoundStreams::PlayFile(const std::string& path) {
    {
        // Held throughout: the keeper closes no stream under an effect starting.
        std::lock_guard lock(device_->mutex);
        if (device_->state == State::Reopening) {
            // Lost with the server; but it tells the keeper there is sound to play.
            std::lock_guard lost(device_->lostMutex);
            device_->waits[kEffects] = true;
            return;
        }
        if (device_->state != State::Open) return;
        std::shared_ptr<const EffectVoice::Samples> samples = Effect(path);
        if (!samples) return;
        device_->voice.Start(std::move(samples));
        if (device_->streams[kEffects].server) device_->streams[kEffects].server->Restart();
    }
    Want(kEffects);
}

}  // namespace lumivorne
