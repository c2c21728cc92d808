// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/fault_report.h"
#include "core/effect_player.h"
#include "sound/effect_voice.h"
#include "sound/server_connection.h"
#include "sound/track_player.h"

namespace lumivorne {

// The game's sound on the player's sound server or card: the music on a stream of its own, and the
// effects on one voice, so a new one cuts off the last. Through a sound server (PulseAudio or
// PipeWire) the streams are the server's own, on one connection, which SDL's drivers cannot give
// (see PulseStream and PipeWireNode): the music's has a long buffer, which lets the server sleep,
// and the effects' a short one; each is open only while it sounds and for a moment after, and from
// a moment before an effect that is expected: where the server runs its streams on one cycle
// (PipeWire), an effect that wakes its stream first waits for the music's long cycle to end. Straight
// to a card, which takes one stream, the effects are mixed into the music's, which stays open.
// The streams open on a thread of their own, the keeper, so the window never waits for them;
// until then, and for good when they fail, the game is silent. Each fault is one line to the
// settings' report. A sound server that takes the connection and never answers holds the keeper
// inside its library for good: nothing waits for it, the game says so once after a while, and the
// program then ends without it (see StillOpening). When the server goes away (it restarts: SDL or
// the server's library says so, or the music's stream asks for no more sound), the keeper says
// so, closes the streams and opens them again once a second until they open; the music goes on
// from where it was.
// Frames per buffer of the effects' stream, and of the music's, on SDL's audio driver of this name.
int EffectFramesFor(const std::string& driver);
int MusicFramesFor(const std::string& driver);
// Whether the effects have a stream of their own on that driver: only a sound server mixes two.
bool EffectsApartOn(const std::string& driver);

class SoundStreams : public EffectPlayer {
public:
    struct Settings {
        // The renderings' own rate: nothing to convert.
        int sampleRate = 44100;
        // 0: as EffectFramesFor and MusicFramesFor choose for the driver SDL picks.
        int bufferFrames = 0;
        int musicFrames = 0;
        // False when the whole audio folder is missing: that was said once already, and each of
        // its files need not say it again.
        bool reportFiles = true;
        std::vector<std::string> soundFonts{"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                            "/usr/share/sounds/sf2/default-GM.sf2"};
        FaultReport report = ReportOnStderr;
        // How long the device may take to open before the game says it plays silent.
        std::chrono::milliseconds patience{2000};
    };

    SoundStreams(TrackPlayer::Poster postToGuiThread, Settings settings);
    ~SoundStreams() override;
    SoundStreams(const SoundStreams&) = delete;
    SoundStreams& operator=(const SoundStreams&) = delete;

    TrackPlayer& Music() { return music_; }
    // Waits until the device has opened or failed to; true when it is open.
    bool WaitUntilOpen();
    // Whether the device is still opening, or opening again after it went away. The keeper may
    // then be waiting inside SDL for a server that never answers, holding SDL's start with it:
    // whoever ends the program must not wait for SDL then, nor run what ends it, but end the
    // process at once.
    bool StillOpening() const;
    // Once open: the buffer an effect waits for, and the rate.
    int BufferFrames() const;
    int SampleRate() const { return settings_.sampleRate; }

    void PlayFile(const std::string& path) override;
    void ExpectEffect(std::uint32_t earliestMs, std::uint32_t latestMs) override;
    const EffectVoice& Effects() const { return device_->voice; }

private:
    enum class State { Opening, Open, Failed, Reopening };
    enum Kind { kMusic, kEffects };
    // One open stream: straight on a sound server, or an SDL device on a card or SDL's file and
    // dummy drivers.
    struct Stream {
        SDL_AudioDeviceID sdl = 0;
        std::unique_ptr<ServerStream> server;
        explicit operator bool() const { return sdl != 0 || server != nullptr; }
        void Pause(bool paused) const;
        // Waits for SDL's audio thread, and with some servers for what they hold to drain.
        void Close();
    };
    // What the keeper and the audio threads share with us. The keeper may outlive us: then it
    // finds us gone, and touches nothing of ours. The streams play only while we are here: they
    // are paused, and SDL's event watch is taken away, under mutex as we go. Lock order: mutex,
    // then SDL's or the server library's locks, then the music's and the voice's; their threads
    // take only lostMutex of ours, and nobody calls SDL or a server's library holding that.
    struct Device {
        explicit Device(TrackPlayer& playing) : music(&playing) {}
        mutable std::mutex mutex;
        std::condition_variable settled;
        State state = State::Opening;
        bool gone = false;
        TrackPlayer* const music;
        EffectVoice voice;
        // Set by the keeper under mutex; closed while empty.
        std::array<Stream, 2> streams{};
        // How often the music's stream has opened: the keeper tells a new one from the last.
        std::uint64_t musicOpenings = 0;
        // Whether the keeper is inside SDL or a server's library opening a stream.
        bool opening = false;
        // Each on a stream of its own, which closes while it is silent.
        bool apart = false;
        // SDL's audio driver. Apart, the streams are the sound server's own, all on one
        // connection, which the keeper makes with the first of them.
        std::string driver;
        std::shared_ptr<ServerConnection> connection;
        int effectFrames = 0;
        // An effect is expected from readyFrom until readyUntil: its stream is open meanwhile.
        std::chrono::steady_clock::time_point readyFrom = std::chrono::steady_clock::time_point::max();
        std::chrono::steady_clock::time_point readyUntil{};
        // What wakes the keeper, under lostMutex: the server went away, a stream is waited for or
        // silenced, or we are leaving.
        std::mutex lostMutex;
        std::condition_variable lostOrGone;
        bool lost = false;
        std::array<bool, 2> waits{};
        // Music off: its stream closes at once.
        bool silenced = false;
        // An effect is expected: the keeper looks when to open its stream.
        bool expected = false;
        bool leaving = false;
    };

    // The keeper's whole life: open, then reopen whenever the server goes away, until we are gone.
    static void Keep(const std::shared_ptr<Device>& device, Settings settings);
    // SDL's audio and the music's stream, on the given driver of SDL's, or when none is given on
    // the one chosen and then named there; false, with why, when either fails.
    static bool Open(Device& device, Settings& settings, std::string& driver, std::string& why);
    // While SDL's audio is open: opens each stream when it is waited for and closes it once it
    // has been silent for a while; true once the server has gone away, false once we are leaving.
    static bool Serve(Device& device, const Settings& settings);
    // False when SDL cannot open it.
    static bool OpenStream(Device& device, const Settings& settings, Kind kind);
    // Closes the stream if it is still silent, under mutex: sound that starts meanwhile finds it
    // closed and waits for it again.
    static void CloseIfSilent(Device& device, Kind kind, const std::function<bool()>& silent);
    // Whether an expected effect is due about now; sets when to look again.
    static bool EffectDue(Device& device, std::chrono::steady_clock::time_point& look);
    static void FillMusic(void* device, Uint8* stream, int bytes);
    static void NoticeLoss(void* device);
    static void FillEffects(void* device, Uint8* stream, int bytes);
    static int NoticeRemoval(void* device, SDL_Event* event);
    // Asks the keeper for a stream that is closed.
    void Want(Kind kind);
    void WatchTheOpening();
    std::shared_ptr<const EffectVoice::Samples> Effect(const std::string& path);

    const Settings settings_;
    TrackPlayer music_;
    const std::shared_ptr<Device> device_ = std::make_shared<Device>(music_);
    std::map<std::string, std::shared_ptr<const EffectVoice::Samples>> effects_;
    // Says once that the device is slow to open; ends with us. Started in the constructor's
    // body, once every member it touches is there.
    std::thread watch_;
};

}  // namespace lumivorne
