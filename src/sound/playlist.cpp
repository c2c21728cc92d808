#include "sound/playlist.h"

#include <utility>

namespace lumivorne {

Playlist::Playlist(MusicPlayer& player, std::string audioFolder) : player_(player), audioFolder_(std::move(audioFolder)) {
    player_.OnTrackEnd([this] { NextTrack(); });
}

std::string Playlist::TrackPath(int track) const {
    return audioFolder_ + "/music/track0" + std::to_string(track) + ".mid";
}

// The player may spell a name its own way; every entry is what it read back.
bool Playlist::TitleTrackIsCurrent() const {
    return current_ >= 0 && entries_[static_cast<std::size_t>(current_)] == TrackPath(0);
}

void Playlist::LoadPlaylist() {
    for (int track = 0; track <= 3; ++track) {
        player_.SetFileName(TrackPath(track));
        entries_.push_back(player_.FileName());
    }
    player_.SetFileName(TrackPath(0));
    current_ = 0;
}

void Playlist::StartGameMusic() {
    if (!TitleTrackIsCurrent()) return;
    entries_.erase(entries_.begin());
    player_.SetFileName(TrackPath(1));
    current_ = 0;
    // Setting the name started track01; with music off it must stay silent.
    player_.Stop();
    if (musicOn_) player_.Play();
}

void Playlist::NextTrack() {
    if (current_ < 0) return;
    int next = 0;
    if (!TitleTrackIsCurrent() && current_ + 1 < static_cast<int>(entries_.size())) next = current_ + 1;
    current_ = next;
    player_.SetFileName(entries_[static_cast<std::size_t>(current_)]);
}

void Playlist::ToggleMusic() {
    musicOn_ = !musicOn_;
    if (musicOn_) {
        player_.Play();
    } else {
        player_.Stop();
    }
}

}  // namespace lumivorne
