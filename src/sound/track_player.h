// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/fault_report.h"
#include "core/music_player.h"
#include "sound/live_music.h"
#include "sound/music_stream.h"
#include "sound/rendered_track.h"

namespace lumivorne {

// The music on its own stream. A track "trackNN.mid" plays from the rendering "trackNN.flac" beside it;
// without a playable rendering the MIDI file is synthesized live by FluidSynth, whose SoundFont is
// loaded only then. Both play through one stream, the music stream: a track queued to follow a
// rendering joins it to the sample, a change of track fades the last one out first, and music off
// fades out too, keeping the place.
//
// Threads: the MusicPlayer calls and DeviceOpened's follow-up run on the GUI thread, which alone
// starts, pauses and replaces music. The audio thread only notices that a track has ended or faded
// and posts that to the GUI thread, which then asks the stream or the synthesizer whether the track
// it holds has really ended: a track replaced or paused meanwhile is never reported.
// The SoundFont loads on a thread of its own, which nobody waits for: the window goes on answering,
// and exit does not wait. That thread alone touches the synthesizer until it posts that it is done;
// the GUI thread then starts the track it holds by then, unless music is off.
// Lock order: SDL's audio device lock, then the stream's mutex, then LiveMusic's mutex; the loader's
// handoff mutex, then the poster's queue. The GUI thread never calls into SDL while holding either
// mutex, and nothing posts under them.
class TrackPlayer : public MusicPlayer {
public:
    using Poster = std::function<void(std::function<void()>)>;

    // The poster hands a call to the GUI thread; the report hears of files that cannot be played
    // and of a missing SoundFont, each once.
    TrackPlayer(Poster postToGuiThread, std::vector<std::string> soundFonts, FaultReport report);
    ~TrackPlayer() override;
    TrackPlayer(const TrackPlayer&) = delete;
    TrackPlayer& operator=(const TrackPlayer&) = delete;

    // From the thread that opened the device: the track asked for meanwhile starts on the GUI
    // thread. Behind a long buffer a fade would be heard only after what the buffer holds, so
    // music off then mutes at once, and the output drops what the buffer holds.
    void DeviceOpened(int sampleRate, bool longBuffer);
    // Fills a buffer of the music stream, with this music as its data; the output calls it on
    // the stream's audio thread.
    static void Fill(void* music, Uint8* stream, int bytes);
    // How many buffers the stream has asked of us: a stream that stops asking plays no more.
    std::uint64_t BuffersFilled() const { return buffersFilled_.load(std::memory_order_relaxed); }
    // Whether anything of the music is heard or fading: from any thread.
    bool Audible() const { return stream_.Audible(); }
    // Called on the GUI thread with true whenever the music starts or fades in, and with false
    // when it goes off: the output opens the music's stream for it, where it closes that stream
    // while the music is silent.
    void OnSounding(std::function<void(bool)> handler) { onSounding_ = std::move(handler); }
    // Before the first Play: files that cannot be played go unmentioned.
    void QuietAboutFiles() { quiet_ = true; }

    void Play(const std::string& path, Repeat repeat) override;
    void Pause() override;
    void Resume() override;
    void Queue(const std::string& path) override;
    void OnTrackEnd(std::function<void(TrackEnd)> handler) override { onTrackEnd_ = std::move(handler); }

private:
    using Source = MusicStream::Source;
    enum class Synth { Unloaded, Loading, Ready, Failed };
    enum class LiveStart { Started, Waiting, Unplayable };
    // What the loader thread needs of us; post is emptied when we go, and the load's end then
    // goes unreported.
    struct Handoff {
        std::mutex mutex;
        Poster post;
    };

    void Start();
    void FadeIn();
    bool StartRendered(const std::string& path);
    std::unique_ptr<RenderedTrack> OpenRendering(const std::string& midiPath);
    // The queued track, handed to the stream while a rendering plays.
    void HandQueued();
    // In place of whatever played: the MIDI file, once the SoundFont is there.
    void StartMidi();
    LiveStart StartLive(const std::string& path);
    void LoadSynth();
    // On the GUI thread, after the audio thread saw a track end or a fade reach silence.
    void CheckEnd();
    void AfterFade();
    void Report(TrackEnd end);
    void ReportOnce(const std::string& path, const std::string& why);

    const Poster post_;
    const std::vector<std::string> soundFonts_;
    const FaultReport report_;
    std::function<void(TrackEnd)> onTrackEnd_;
    std::function<void(bool)> onSounding_;

    // The GUI thread's own.
    std::string path_;
    Repeat repeat_ = Repeat::Once;
    std::uint64_t request_ = 0;  // one more for every Play
    bool pending_ = false;       // asked for, not yet started (also while the SoundFont loads or the last fades)
    bool paused_ = false;
    bool endReported_ = false;
    Source source_ = Source::None;
    std::string queuedPath_;
    // The stream went on into the queued track, which a Play of it then takes as started.
    bool following_ = false;
    int sampleRate_ = 0;  // 0 until the device is open
    bool muteOnPause_ = false;
    Synth synth_ = Synth::Unloaded;
    bool quiet_ = false;
    std::set<std::string> reported_;

    // Shared with the loader thread, which may outlive us.
    const std::shared_ptr<LiveMusic> live_ = std::make_shared<LiveMusic>();
    MusicStream stream_{live_};
    const std::shared_ptr<Handoff> handoff_;
    std::atomic<std::uint64_t> buffersFilled_{0};
};

}  // namespace lumivorne
