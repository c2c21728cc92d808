#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "sound/effect_player.h"
#include "sound/sdl_music.h"

namespace lumivorne {

// The one sound device: effects on a single mixer channel, so a new one cuts off the last, and
// the MIDI music in the mixer's music stream. The device and the synthesizer open on a thread of
// their own, so the window never waits for them; until then, and for good when they fail, the
// game is silent. Each fault is one line on stderr.
class SdlOutput : public EffectPlayer {
public:
    struct Settings {
        int sampleRate = 22050;
        // 23 ms a buffer at 22.05 kHz: an effect is heard within about two of them.
        int bufferFrames = 512;
        // False when the whole audio folder is missing: that was said once already, and each of
        // its files need not say it again.
        bool reportFiles = true;
        std::vector<std::string> soundFonts{"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
    };

    SdlOutput(SdlMusic::Poster postToGuiThread, Settings settings);
    ~SdlOutput() override;
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    SdlMusic& Music() { return music_; }
    // Waits until the device has opened or failed to; true when it is open.
    bool WaitUntilOpen();

    void PlayFile(const std::string& path) override;

private:
    void Open();
    Mix_Chunk* Chunk(const std::string& path);

    Settings settings_;
    SdlMusic music_;
    std::thread opener_;
    std::atomic<bool> open_{false};
    bool deviceOpen_ = false;
    bool musicHooked_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace lumivorne
