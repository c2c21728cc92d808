// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL_events.h>
#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/effect_player.h"
#include "base/fault_report.h"
#include "sound/sdl_music.h"

namespace lumivorne {

// The one sound device: effects on a single mixer channel, so a new one cuts off the last, and
// the music in our one stream hooked into the mixer. The device opens on a thread of its own, the
// keeper, so the window never waits for it; until then, and for good when it fails, the game is
// silent. Each fault is one line to the settings' report. A sound server that takes the
// connection and never answers holds the keeper inside its library for good: nothing waits for
// it, the game says so once after a while, and the program then ends without it (see
// StillOpening). When the device goes away (the server restarts: SDL says so, or the device asks
// for no more sound), the keeper says so, closes it and opens it again once a second until it
// opens; the music goes on from where it was.
// Frames per device buffer on SDL's audio driver of this name: larger through a sound server,
// which wakes for every part of it.
int BufferFramesFor(const std::string& driver);

class SdlOutput : public EffectPlayer {
public:
    struct Settings {
        // The renderings' own rate: nothing to convert.
        int sampleRate = 44100;
        // 0: as BufferFramesFor chooses for the driver SDL picks.
        int bufferFrames = 0;
        // False when the whole audio folder is missing: that was said once already, and each of
        // its files need not say it again.
        bool reportFiles = true;
        std::vector<std::string> soundFonts{"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
        FaultReport report = ReportOnStderr;
        // How long the device may take to open before the game says it plays silent.
        std::chrono::milliseconds patience{2000};
    };

    SdlOutput(SdlMusic::Poster postToGuiThread, Settings settings);
    ~SdlOutput() override;
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    SdlMusic& Music() { return music_; }
    // Waits until the device has opened or failed to; true when it is open.
    bool WaitUntilOpen();
    // Whether the device is still opening, or opening again after it went away. The keeper may
    // then be waiting inside SDL for a server that never answers, holding SDL's start with it:
    // whoever ends the program must not wait for SDL then, nor run what ends it, but end the
    // process at once.
    bool StillOpening() const;
    // Once open: the device's buffer and rate.
    int BufferFrames() const;
    int SampleRate() const { return settings_.sampleRate; }

    void PlayFile(const std::string& path) override;

private:
    enum class State { Opening, Open, Failed, Reopening };
    // What the keeper shares with us. It may outlive us: then it finds us gone, and touches
    // nothing of ours. The mixer's hook and SDL's event watch are set and taken away only under
    // mutex, so neither outlives us. Lock order: mutex, then SDL's locks; SDL's audio thread
    // takes only lostMutex, and nobody calls SDL holding that.
    struct Device {
        mutable std::mutex mutex;
        std::condition_variable settled;
        State state = State::Opening;
        bool gone = false;
        int bufferFrames = 0;
        // What wakes the keeper, under lostMutex: the device went away, or we are leaving.
        std::mutex lostMutex;
        std::condition_variable lostOrGone;
        bool lost = false;
        bool leaving = false;
    };

    // The keeper's whole life: open, then reopen whenever the device goes away, until we are gone.
    static void Keep(const std::shared_ptr<Device>& device, Settings settings, SdlMusic& music);
    // SDL's audio and the device, on the given driver of SDL's, or when none is given on the one
    // chosen and then named there; false, with why, when either fails.
    static bool Open(Settings& settings, std::string& driver, std::string& why);
    // While the device plays: true once it has gone away, false once we are leaving.
    static bool Playing(const std::shared_ptr<Device>& device, const SdlMusic& music);
    static int NoticeRemoval(void* device, SDL_Event* event);
    void WatchTheOpening();
    Mix_Chunk* Chunk(const std::string& path);

    const Settings settings_;
    SdlMusic music_;
    const std::shared_ptr<Device> device_ = std::make_shared<Device>();
    std::map<std::string, Mix_Chunk*> chunks_;
    // Says once that the device is slow to open; ends with us. Started in the constructor's
    // body, once every member it touches is there.
    std::thread watch_;
};

}  // namespace lumivorne
