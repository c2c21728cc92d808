// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/playlist.h"

#include <utility>

namespace lumivorne {

Playlist::Playlist(MusicPlayer& player, std::string audioFolder)
    : player_(player), audioFolder_(std::move(audioFolder)) {
    player_.OnTrackEnd([this](TrackEnd end) { NextTrack(end); });
}

std::string Playlist::TrackPath(int track) const {
    return audioFolder_ + "/music/track0" + std::to_string(track) + ".mid";
}

bool Playlist::TitleTrackIsCurrent() const {
    return current_ >= 0 && entries_[static_cast<std::size_t>(current_)] == TrackPath(0);
}

void Playlist::PlayCurrent() {
    started_ = musicOn_;
    if (!started_) return;
    // The title loops inside the player: its end joins its start with no round trip through here.
    if (TitleTrackIsCurrent()) {
        player_.Play(entries_[static_cast<std::size_t>(current_)], Repeat::Forever);
        return;
    }
    player_.Play(entries_[static_cast<std::size_t>(current_)], Repeat::Once);
    // The game tracks join each other the same way, the next one waiting in the player.
    player_.Queue(entries_[static_cast<std::size_t>(current_ + 1) % entries_.size()]);
}

void Playlist::LoadPlaylist() {
    for (int track = 0; track <= 3; ++track) entries_.push_back(TrackPath(track));
    current_ = 0;
    PlayCurrent();
}

void Playlist::StartGameMusic() {
    if (!TitleTrackIsCurrent()) return;
    entries_.erase(entries_.begin());
    current_ = 0;
    // With music off track01 stays silent until music is on again.
    PlayCurrent();
}

void Playlist::NextTrack(TrackEnd end) {
    // A title that cannot be played stays silent: it has nothing to give way to.
    if (current_ < 0 || TitleTrackIsCurrent()) return;
    if (end == TrackEnd::Played) {
        unplayableInARow_ = 0;
    } else if (++unplayableInARow_ >= entries_.size()) {
        // Every game track has failed once in a row: trying them again would only fail again.
        return;
    }
    current_ = (current_ + 1) % static_cast<int>(entries_.size());
    PlayCurrent();
}

void Playlist::ToggleMusic() {
    musicOn_ = !musicOn_;
    if (!musicOn_) {
        if (started_) player_.Pause();
    } else if (started_) {
        player_.Resume();
    } else {
        PlayCurrent();
    }
}

}  // namespace lumivorne
