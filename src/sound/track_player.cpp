// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/track_player.h"

#include <filesystem>
#include <thread>
#include <utility>

#include "sound/live_gain.h"
#include "sound/midi_file.h"

namespace lumivorne {
namespace {

// A change of track fades the last one out over this long: the title gives way to the game
// without a cut.
constexpr int kChangeFadeMs = 400;
// Music off and on: short enough to answer the switch within a buffer, long enough that no step is
// heard.
constexpr int kSwitchFadeMs = 10;

std::string RenderingOf(const std::string& midiPath) { return BesideMidi(midiPath, ".flac"); }

}  // namespace

TrackPlayer::TrackPlayer(Poster postToGuiThread, std::vector<std::string> soundFonts, FaultReport report)
    : post_(std::move(postToGuiThread)),
      soundFonts_(std::move(soundFonts)),
      report_(std::move(report)),
      handoff_(std::make_shared<Handoff>()) {
    handoff_->post = post_;
}

TrackPlayer::~TrackPlayer() {
    {
        // A SoundFont still loading is left to finish alone, unheard: exit never waits for it.
        std::lock_guard lock(handoff_->mutex);
        handoff_->post = nullptr;
    }
}

void TrackPlayer::DeviceOpened(int sampleRate, bool longBuffer) {
    post_([this, sampleRate, longBuffer] {
        sampleRate_ = sampleRate;
        muteOnPause_ = longBuffer;
        if (pending_ && !paused_) Start();
    });
}

void TrackPlayer::Play(const std::string& path, Repeat repeat) {
    paused_ = false;
    if (following_ && path == path_ && repeat == Repeat::Once) {
        // Already playing from its start, joined to the track before it.
        following_ = false;
        endReported_ = false;
        if (!stream_.Audible()) FadeIn();
        return;
    }
    following_ = false;
    path_ = path;
    repeat_ = repeat;
    queuedPath_.clear();
    ++request_;
    pending_ = true;
    if (sampleRate_ == 0) return;
    if (!endReported_ && stream_.Audible()) {
        // The track heard now, still short of its end, fades out first; AfterFade starts this one.
        stream_.FadeOut(sampleRate_ * kChangeFadeMs / 1000);
        return;
    }
    Start();
}

void TrackPlayer::Queue(const std::string& path) {
    queuedPath_ = path;
    HandQueued();
}

void TrackPlayer::HandQueued() {
    if (queuedPath_.empty() || pending_ || source_ != Source::Rendered) return;
    // A track without a playable rendering starts in its turn, after the end is reported.
    std::string why;
    if (std::unique_ptr<RenderedTrack> next = RenderedTrack::Open(RenderingOf(queuedPath_), sampleRate_, why))
        stream_.Queue(std::move(next));
}

void TrackPlayer::Start() {
    pending_ = false;
    endReported_ = false;
    if (StartRendered(path_)) {
        source_ = Source::Rendered;
        HandQueued();
    } else {
        StartMidi();
    }
    if (onSounding_) onSounding_(true);
}

void TrackPlayer::FadeIn() {
    stream_.FadeIn(sampleRate_ * kSwitchFadeMs / 1000);
    if (onSounding_) onSounding_(true);
}

void TrackPlayer::StartMidi() {
    const LiveStart live = StartLive(path_);
    if (live == LiveStart::Started) {
        source_ = Source::Live;
        return;
    }
    stream_.Stop();
    source_ = Source::None;
    if (live == LiveStart::Waiting) {
        // Started once the SoundFont is there, if it is still the track asked for.
        pending_ = true;
        return;
    }
    // Posted, so the playlist never hears of it inside its own call to Play.
    post_([this, request = request_] {
        if (request == request_) Report(TrackEnd::Unplayable);
    });
}

std::unique_ptr<RenderedTrack> TrackPlayer::OpenRendering(const std::string& midiPath) {
    const std::string rendering = RenderingOf(midiPath);
    std::error_code error;
    // A MIDI file without a rendering (one a player put there) is no fault.
    if (!std::filesystem::exists(rendering, error)) return nullptr;
    std::string why;
    std::unique_ptr<RenderedTrack> track = RenderedTrack::Open(rendering, sampleRate_, why);
    if (!track) ReportOnce(rendering, "cannot be played (" + why + "), playing the MIDI file instead");
    return track;
}

bool TrackPlayer::StartRendered(const std::string& path) {
    std::unique_ptr<RenderedTrack> track = OpenRendering(path);
    if (!track) return false;
    stream_.PlayRendered(std::move(track), repeat_);
    return true;
}

TrackPlayer::LiveStart TrackPlayer::StartLive(const std::string& path) {
    const char* why = nullptr;
    std::vector<char> midi = ReadMidiFile(path, why);
    if (why != nullptr) {
        ReportOnce(path, std::string(why) + ", playing without it");
        return LiveStart::Unplayable;
    }
    // The SoundFont costs memory and start-up time: only a track without a rendering needs it.
    if (synth_ == Synth::Unloaded) LoadSynth();
    if (synth_ == Synth::Loading) return LiveStart::Waiting;
    if (synth_ == Synth::Failed) return LiveStart::Unplayable;
    const double level = LiveGain(path, midi);
    live_->Start(std::move(midi), repeat_, level);
    stream_.PlayLive();
    return LiveStart::Started;
}

void TrackPlayer::LoadSynth() {
    synth_ = Synth::Loading;
    // Detached: it holds the synthesizer and the handoff, so it may outlive us.
    std::thread([this, live = live_, handoff = handoff_, soundFonts = soundFonts_, sampleRate = sampleRate_] {
        const bool loaded = live->Load(soundFonts, sampleRate);
        std::lock_guard lock(handoff->mutex);
        if (!handoff->post) return;
        handoff->post([this, loaded] {
            synth_ = loaded ? Synth::Ready : Synth::Failed;
            if (!loaded) {
                report_("no General MIDI SoundFont found (" +
                        (soundFonts_.empty() ? std::string("none given") : soundFonts_.front()) +
                        "), playing without music");
            }
            if (pending_ && !paused_) Start();
        });
    }).detach();
}

void TrackPlayer::Pause() {
    paused_ = true;
    // Silent, the stream keeps its place and neither decodes nor synthesizes.
    if (muteOnPause_) {
        stream_.Mute();
    } else {
        stream_.FadeOut(sampleRate_ * kSwitchFadeMs / 1000);
    }
    if (onSounding_) onSounding_(false);
}

void TrackPlayer::Resume() {
    paused_ = false;
    if (pending_) {
        if (sampleRate_ != 0 && !stream_.Audible()) Start();
        return;
    }
    endReported_ = false;
    // A track that ended while music was off starts again.
    if (source_ == Source::Rendered && stream_.RenderedEnded()) stream_.RewindRendered();
    if (source_ == Source::Live && live_->CurrentState() == LiveMusic::State::Ended) live_->Restart();
    FadeIn();
}

void TrackPlayer::AfterFade() {
    // The fade that made way for the track asked for since.
    if (pending_ && !paused_ && !stream_.Audible()) Start();
}

void TrackPlayer::CheckEnd() {
    if (stream_.TakeFollowed()) {
        // The queued track took over at the end of the last: that end is the playlist's turn.
        path_ = std::exchange(queuedPath_, std::string());
        repeat_ = Repeat::Once;
        following_ = true;
        Report(TrackEnd::Played);
        return;
    }
    if (endReported_ || pending_) return;
    TrackEnd end = TrackEnd::Played;
    if (source_ == Source::Rendered) {
        // Still playing: the end heard was that of a track replaced or restarted since.
        if (!stream_.RenderedEnded()) return;
        if (repeat_ == Repeat::Forever) {
            // A looping rendering stops only when it is broken: the MIDI file takes its place.
            ReportOnce(RenderingOf(path_), "stopped short, playing the MIDI file instead");
            StartMidi();
            return;
        }
    } else if (source_ == Source::Live) {
        const LiveMusic::State state = live_->CurrentState();
        if (state == LiveMusic::State::Failed) {
            end = TrackEnd::Unplayable;
        } else if (state != LiveMusic::State::Ended) {
            return;
        }
    } else {
        return;
    }
    // A track that ended just as music went off stays current and starts again with it.
    if (paused_ && end == TrackEnd::Played) return;
    Report(end);
}

void TrackPlayer::Report(TrackEnd end) {
    endReported_ = true;
    if (onTrackEnd_) onTrackEnd_(end);
}

void TrackPlayer::ReportOnce(const std::string& path, const std::string& why) {
    if (quiet_ || !reported_.insert(path).second) return;
    report_("the music file " + path + " " + why);
}

void TrackPlayer::Fill(void* music, Uint8* stream, int bytes) {
    auto* self = static_cast<TrackPlayer*>(music);
    self->buffersFilled_.fetch_add(1, std::memory_order_relaxed);
    const MusicStream::Events events = self->stream_.Fill(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
    // Posted once the stream has let go of its lock.
    if (events.ended) self->post_([self] { self->CheckEnd(); });
    if (events.faded) self->post_([self] { self->AfterFade(); });
}

}  // namespace lumivorne
