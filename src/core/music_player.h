// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace lumivorne {

// How a track given to the player ends.
enum class TrackEnd {
    Played,      // it played to its end
    Unplayable,  // it could not be played at all
};

enum class Repeat { Once, Forever };

// What the playlist needs of a music player. Every call comes from the GUI thread, and the end
// handler runs there too, never inside one of these calls.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    // Starts the file from its beginning, in place of whatever played. A track repeated forever
    // joins its end to its start without a gap and never reports a Played end.
    virtual void Play(const std::string& path, Repeat repeat) = 0;
    // Silence that keeps the place; Resume goes on from it (a track that had just ended starts again).
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // The file to follow the one given to Play when that plays to its end, joined to it without a
    // gap. That end is still reported as Played, and a Play of the queued file right after it goes
    // on with the file already playing instead of starting it again.
    virtual void Queue(const std::string& path) = 0;
    // Called for the last track given to Play, never for one replaced or paused before its end came.
    virtual void OnTrackEnd(std::function<void(TrackEnd)> handler) = 0;
};

}  // namespace lumivorne
