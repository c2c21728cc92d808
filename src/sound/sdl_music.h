#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "sound/music_player.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace lumivorne {

// MIDI music rendered by FluidSynth straight into the mixer's music stream. The player's
// operations come from the GUI thread; Fill runs on the audio thread. A track that plays to its
// end is reported through the poster, which must hand the call to the GUI thread; a stop or a
// new file name made meanwhile turns that report into nothing, so no track is ever skipped.
class SdlMusic : public MusicPlayer {
public:
    using Poster = std::function<void(std::function<void()>)>;

    explicit SdlMusic(Poster postToGuiThread);
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    // Before the audio thread calls Fill; false when no SoundFont could be read.
    bool LoadSynthesizer(const std::vector<std::string>& soundFonts, int sampleRate);
    // Interleaved 16-bit stereo.
    void Fill(std::uint8_t* stream, int bytes);

    void SetFileName(const std::string& fileName) override;
    std::string FileName() const override;
    void Play() override;
    void Stop() override;
    void OnTrackEnd(std::function<void()> handler) override { onTrackEnd_ = std::move(handler); }
    // Before the first file name: files that cannot be played go unmentioned.
    void QuietAboutFiles() {
        std::lock_guard lock(mutex_);
        quiet_ = true;
    }

private:
    void StartLoadedFile(const std::vector<char>& midi);
    void ReportOnce(const std::string& fileName, const char* why);
    void DeliverTrackEnd(std::uint64_t version);

    Poster post_;
    std::function<void()> onTrackEnd_;

    mutable std::mutex mutex_;
    std::string fileName_;
    std::vector<char> midi_;       // empty when the file cannot be played
    std::uint64_t fileSerial_ = 0; // a new one for every file started
    std::uint64_t version_ = 0;    // a new one for every operation
    bool playing_ = false;
    bool ended_ = false;
    std::set<std::string> reported_;
    bool quiet_ = false;

    // The audio thread's own.
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    int sampleRate_ = 0;
    std::uint64_t loadedSerial_ = 0;
    long framesPlayed_ = 0;
};

}  // namespace lumivorne
