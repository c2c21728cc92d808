// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sdl_music.h"

#include <atomic>
#include <filesystem>
#include <string_view>
#include <thread>
#include <utility>

#include "sound/midi_file.h"

namespace lumivorne {
namespace {

// The mixer's finished hook takes no argument: the one music it reports to.
std::atomic<SdlMusic*> finishedTarget{nullptr};

std::string RenderingOf(const std::string& midiPath) {
    const std::string_view suffix = ".mid";
    return (midiPath.ends_with(suffix) ? midiPath.substr(0, midiPath.size() - suffix.size()) : midiPath) + ".flac";
}

int Loops(Repeat repeat) { return repeat == Repeat::Forever ? -1 : 1; }

}  // namespace

SdlMusic::SdlMusic(Poster postToGuiThread, std::vector<std::string> soundFonts, FaultReport report)
    : post_(std::move(postToGuiThread)), soundFonts_(std::move(soundFonts)), report_(std::move(report)), handoff_(std::make_shared<Handoff>()) {
    handoff_->post = post_;
}

SdlMusic::~SdlMusic() {
    {
        // A SoundFont still loading is left to finish alone, unheard: exit never waits for it.
        std::lock_guard lock(handoff_->mutex);
        handoff_->post = nullptr;
    }
    // The mixer never knew us before the device was open on the GUI thread's side.
    if (sampleRate_ == 0) return;
    // Each of these takes the device lock: from here on the audio thread calls nothing of ours.
    Mix_HookMusicFinished(nullptr);
    finishedTarget.store(nullptr);
    Mix_HookMusic(nullptr, nullptr);
    FreeRendered();
}

void SdlMusic::DeviceOpened(int sampleRate) {
    post_([this, sampleRate] {
        sampleRate_ = sampleRate;
        finishedTarget.store(this);
        Mix_HookMusicFinished(FinishedHook);
        if (pending_ && !paused_) Start();
    });
}

void SdlMusic::Play(const std::string& path, Repeat repeat) {
    path_ = path;
    repeat_ = repeat;
    ++request_;
    pending_ = true;
    paused_ = false;
    if (sampleRate_ != 0) Start();
}

void SdlMusic::Start() {
    pending_ = false;
    endReported_ = false;
    if (StartRendered(path_)) {
        source_ = Source::Rendered;
    } else {
        StartMidi();
    }
}

void SdlMusic::StartMidi() {
    const LiveStart live = StartLive(path_);
    if (live == LiveStart::Started) {
        source_ = Source::Live;
        return;
    }
    LeaveLive();
    FreeRendered();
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

bool SdlMusic::StartRendered(const std::string& path) {
    const std::string rendering = RenderingOf(path);
    std::error_code error;
    // A MIDI file without a rendering (one a player put there) is no fault.
    if (!std::filesystem::exists(rendering, error)) return false;
    Mix_Music* music = Mix_LoadMUS(rendering.c_str());
    if (music == nullptr) {
        ReportOnce(rendering, std::string("cannot be played (") + Mix_GetError() + "), playing the MIDI file instead");
        return false;
    }
    // The synthesizer's hook would keep the mixer's own music stream from being heard.
    LeaveLive();
    if (Mix_PlayMusic(music, Loops(repeat_)) != 0) {
        ReportOnce(rendering, std::string("cannot be played (") + Mix_GetError() + "), playing the MIDI file instead");
        Mix_FreeMusic(music);
        return false;
    }
    // The one it replaced, already halted by Mix_PlayMusic without a finished call.
    FreeRendered();
    rendered_ = music;
    return true;
}

SdlMusic::LiveStart SdlMusic::StartLive(const std::string& path) {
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
    FreeRendered();
    live_->Start(std::move(midi), repeat_);
    Mix_HookMusic(FillLive, this);
    return LiveStart::Started;
}

void SdlMusic::LoadSynth() {
    synth_ = Synth::Loading;
    // Detached: it holds the synthesizer and the handoff, so it may outlive us.
    std::thread([this, live = live_, handoff = handoff_, soundFonts = soundFonts_, sampleRate = sampleRate_] {
        const bool loaded = live->Load(soundFonts, sampleRate);
        std::lock_guard lock(handoff->mutex);
        if (!handoff->post) return;
        handoff->post([this, loaded] {
            synth_ = loaded ? Synth::Ready : Synth::Failed;
            if (!loaded) {
                report_("no General MIDI SoundFont found (" + (soundFonts_.empty() ? std::string("none given") : soundFonts_.front()) +
                        "), playing without music");
            }
            if (pending_ && !paused_) Start();
        });
    }).detach();
}

void SdlMusic::LeaveLive() {
    if (source_ != Source::Live) return;
    Mix_HookMusic(nullptr, nullptr);
    source_ = Source::None;
}

void SdlMusic::FreeRendered() {
    if (rendered_ == nullptr) return;
    Mix_FreeMusic(rendered_);
    rendered_ = nullptr;
}

void SdlMusic::Pause() {
    paused_ = true;
    if (source_ == Source::Rendered) Mix_PauseMusic();
    // Unhooked, the synthesizer keeps its place and costs nothing.
    if (source_ == Source::Live) Mix_HookMusic(nullptr, nullptr);
}

void SdlMusic::Resume() {
    paused_ = false;
    if (pending_) {
        if (sampleRate_ != 0) Start();
        return;
    }
    endReported_ = false;
    if (source_ == Source::Rendered) {
        // A track that ended while music was off starts again.
        if (Mix_PlayingMusic() == 0) {
            Mix_PlayMusic(rendered_, Loops(repeat_));
        } else {
            Mix_ResumeMusic();
        }
    } else if (source_ == Source::Live) {
        if (live_->CurrentState() == LiveMusic::State::Ended) live_->Restart();
        Mix_HookMusic(FillLive, this);
    }
}

void SdlMusic::CheckEnd() {
    if (endReported_) return;
    TrackEnd end = TrackEnd::Played;
    if (source_ == Source::Rendered) {
        // Still playing: the end heard was that of a track replaced or restarted since.
        if (Mix_PlayingMusic() != 0) return;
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

void SdlMusic::Report(TrackEnd end) {
    endReported_ = true;
    if (onTrackEnd_) onTrackEnd_(end);
}

void SdlMusic::ReportOnce(const std::string& path, const std::string& why) {
    if (quiet_ || !reported_.insert(path).second) return;
    report_("the music file " + path + " " + why);
}

void SdlMusic::FinishedHook() {
    if (SdlMusic* music = finishedTarget.load()) music->post_([music] { music->CheckEnd(); });
}

void SdlMusic::FillLive(void* music, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlMusic*>(music);
    // Posted after Fill has let go of its lock.
    if (self->live_->Fill(stream, bytes)) self->post_([self] { self->CheckEnd(); });
}

}  // namespace lumivorne
