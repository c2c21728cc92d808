// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/fault_report.h"
#include "sound/live_music.h"
#include "sound/music_player.h"

namespace lumivorne {

// The music on SDL2_mixer. A track "trackNN.mid" plays from the rendering "trackNN.flac" beside it
// through the mixer's own music stream; without a playable rendering the MIDI file is synthesized
// live by FluidSynth, whose SoundFont is loaded only then.
//
// Threads: the MusicPlayer calls and DeviceOpened's follow-up run on the GUI thread, which alone
// starts, pauses and replaces music. The audio thread only notices that a track has ended and posts
// that to the GUI thread, which then asks the mixer or the synthesizer whether the track it holds
// has really ended: a track replaced or paused meanwhile is never reported.
// The SoundFont loads on a thread of its own, which nobody waits for: the window goes on answering,
// and exit does not wait. That thread alone touches the synthesizer until it posts that it is done;
// the GUI thread then starts the track it holds by then, unless music is off.
// Lock order: SDL's audio device lock, then LiveMusic's mutex, then the poster's queue; the loader's
// handoff mutex, then the poster's queue. The GUI thread never calls into SDL while holding
// LiveMusic's mutex, and nothing posts under that mutex.
class SdlMusic : public MusicPlayer {
public:
    using Poster = std::function<void(std::function<void()>)>;

    // The poster hands a call to the GUI thread; the report hears of files that cannot be played
    // and of a missing SoundFont, each once.
    SdlMusic(Poster postToGuiThread, std::vector<std::string> soundFonts, FaultReport report);
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    // From the thread that opened the device: the track asked for meanwhile starts on the GUI thread.
    void DeviceOpened(int sampleRate);
    // Before the first Play: files that cannot be played go unmentioned.
    void QuietAboutFiles() { quiet_ = true; }

    void Play(const std::string& path, Repeat repeat) override;
    void Pause() override;
    void Resume() override;
    void OnTrackEnd(std::function<void(TrackEnd)> handler) override { onTrackEnd_ = std::move(handler); }

private:
    enum class Source { None, Rendered, Live };
    enum class Synth { Unloaded, Loading, Ready, Failed };
    enum class LiveStart { Started, Waiting, Unplayable };
    // What the loader thread needs of us; post is emptied when we go, and the load's end then
    // goes unreported.
    struct Handoff {
        std::mutex mutex;
        Poster post;
    };

    void Start();
    bool StartRendered(const std::string& path);
    // In place of whatever played: the MIDI file, once the SoundFont is there.
    void StartMidi();
    LiveStart StartLive(const std::string& path);
    void LoadSynth();
    void LeaveLive();
    void FreeRendered();
    // On the GUI thread, after the audio thread saw a track end.
    void CheckEnd();
    void Report(TrackEnd end);
    void ReportOnce(const std::string& path, const std::string& why);

    static void FinishedHook();
    static void FillLive(void* music, Uint8* stream, int bytes);

    const Poster post_;
    const std::vector<std::string> soundFonts_;
    const FaultReport report_;
    std::function<void(TrackEnd)> onTrackEnd_;

    // The GUI thread's own.
    std::string path_;
    Repeat repeat_ = Repeat::Once;
    std::uint64_t request_ = 0;  // one more for every Play
    bool pending_ = false;       // asked for, not yet started (also while the SoundFont loads)
    bool paused_ = false;
    bool endReported_ = false;
    Source source_ = Source::None;
    Mix_Music* rendered_ = nullptr;
    int sampleRate_ = 0;  // 0 until the device is open
    Synth synth_ = Synth::Unloaded;
    bool quiet_ = false;
    std::set<std::string> reported_;

    // Shared with the loader thread, which may outlive us.
    const std::shared_ptr<LiveMusic> live_ = std::make_shared<LiveMusic>();
    const std::shared_ptr<Handoff> handoff_;
};

}  // namespace lumivorne
