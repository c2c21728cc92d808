#pragma once

#include <string>
#include <vector>

#include "sound/music_player.h"

namespace lumivorne {

// The title track repeats until the first game; then the three game tracks play in turn for the
// rest of the run. Music on or off never changes which track is current.
class Playlist {
public:
    // audioFolder: where "music/track00.mid" and the others lie.
    Playlist(MusicPlayer& player, std::string audioFolder);

    void LoadPlaylist();
    void StartGameMusic();
    void NextTrack();
    void ToggleMusic();
    bool MusicOn() const { return musicOn_; }

private:
    std::string TrackPath(int track) const;
    bool TitleTrackIsCurrent() const;

    MusicPlayer& player_;
    std::string audioFolder_;
    std::vector<std::string> entries_;
    int current_ = -1;
    bool musicOn_ = true;
};

}  // namespace lumivorne
