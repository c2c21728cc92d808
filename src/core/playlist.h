// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/music_player.h"

namespace lumivorne {

// The title track repeats until the first game; then the three game tracks play in turn for the
// rest of the run. Music on or off never changes which track is current. A game track that cannot
// be played is passed over; when none can, the music stays silent.
class Playlist {
public:
    // audioFolder: where "music/track00.mid" and the others lie.
    Playlist(MusicPlayer& player, std::string audioFolder);

    void LoadPlaylist();
    void StartGameMusic();
    void NextTrack(TrackEnd end);
    void ToggleMusic();
    bool MusicOn() const { return musicOn_; }

private:
    std::string TrackPath(int track) const;
    bool TitleTrackIsCurrent() const;
    // Hands the current entry to the player, or with music off leaves it for the switch.
    void PlayCurrent();

    MusicPlayer& player_;
    std::string audioFolder_;
    std::vector<std::string> entries_;
    int current_ = -1;
    bool musicOn_ = true;
    // Whether the player holds the current entry, so that music on goes on from where it was.
    bool started_ = false;
    std::size_t unplayableInARow_ = 0;
};

}  // namespace lumivorne
