// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// the music in our one stream hooked into the mixer. The device opens on a thread of its own, so
// the window never waits for it; until then, and for good when it fails, the game is silent. Each
// fault is one line to the settings' report. A sound server that takes the connection and never
// answers holds that thread inside its library for good: nothing waits for it, the game says so
// once after a while, and the program then ends without it (see StillOpening).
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
    // Whether the device is still opening. Its thread may then be waiting inside SDL for a server
    // that never answers, holding SDL's start with it: whoever ends the program must not wait for
    // SDL then, nor run what ends it, but end the process at once.
    bool StillOpening() const;
    // Once open: the device's buffer and rate.
    int BufferFrames() const;
    int SampleRate() const { return settings_.sampleRate; }

    void PlayFile(const std::string& path) override;

private:
    enum class State { Opening, Open, Failed };
    // What the opener thread shares with us. It may outlive us: then it finds us gone, and
    // touches nothing of ours.
    struct Opening {
        mutable std::mutex mutex;
        std::condition_variable settled;
        State state = State::Opening;
        bool gone = false;
        int bufferFrames = 0;
    };

    // On the opener thread: SDL's audio and the device. The music is told under the lock, unless
    // we are gone by then.
    static void OpenDevice(const std::shared_ptr<Opening>& opening, Settings settings, SdlMusic& music);
    void WatchTheOpening();
    bool IsOpen() const;
    Mix_Chunk* Chunk(const std::string& path);

    const Settings settings_;
    SdlMusic music_;
    const std::shared_ptr<Opening> opening_ = std::make_shared<Opening>();
    std::map<std::string, Mix_Chunk*> chunks_;
    // Says once that the device is slow to open; ends with us. Started in the constructor's
    // body, once every member it touches is there.
    std::thread watch_;
};

}  // namespace lumivorne
