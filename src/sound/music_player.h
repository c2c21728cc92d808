#pragma once

#include <functional>
#include <string>

namespace lumivorne {

// What the playlist needs of a MIDI player: a new file name starts that file at once, and the
// player reports when a file has played to its end (never when it was stopped or replaced).
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    virtual void SetFileName(const std::string& fileName) = 0;
    virtual std::string FileName() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void OnTrackEnd(std::function<void()> handler) = 0;
};

}  // namespace lumivorne
