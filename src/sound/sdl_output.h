// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <map>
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
// fault is one line to the settings' report.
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
    };

    SdlOutput(SdlMusic::Poster postToGuiThread, Settings settings);
    ~SdlOutput() override;
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    SdlMusic& Music() { return music_; }
    // Waits until the device has opened or failed to; true when it is open.
    bool WaitUntilOpen();
    // Once open: the device's buffer and rate.
    int BufferFrames() const { return settings_.bufferFrames; }
    int SampleRate() const { return settings_.sampleRate; }

    void PlayFile(const std::string& path) override;

private:
    void Open();
    Mix_Chunk* Chunk(const std::string& path);

    Settings settings_;
    SdlMusic music_;
    std::atomic<bool> open_{false};
    std::map<std::string, Mix_Chunk*> chunks_;
    // Started in the constructor's body, once every member it touches is there.
    std::thread opener_;
};

}  // namespace lumivorne
