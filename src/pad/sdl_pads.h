#pragma once

#include <SDL.h>

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

#include "core/host.h"
#include "pad/pad_keys.h"

namespace lumivorne {

// The gamepads SDL knows in its standard controller layout, picked up and let go as they come
// and go. With none attached it looks for one once a second; with one, often enough that a
// press is felt at once. SDL's events and game controllers start here, before the sound starts
// SDL on its own thread: SDL's start-up is not safe from two threads at once. When they fail to
// start, that is one line on stderr and the game plays on without pads.
class SdlPads : public QObject {
public:
    // How often an attached pad is read.
    static constexpr int kPollMs = 16;
    static constexpr int kSearchMs = 1000;

    // clock: the host whose tick count times the repeats.
    explicit SdlPads(Host& clock);
    ~SdlPads() override;
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Each key a pad presses, delivered later from the event loop like a key from the keyboard,
    // never from inside Poll: a key that starts a game runs it to its end before returning.
    std::function<void(PadKey)> onKey;

    int Attached() const { return static_cast<int>(controllers_.size()); }

    // Takes in what SDL has seen since the last time: pads that came or went, their buttons and
    // sticks, and the repeats now due. The timer calls it; tests may call it at any moment.
    void Poll();

private:
    void Handle(const SDL_Event& event);
    void Open(int deviceIndex);
    void Close(SDL_JoystickID pad);
    void Press(const std::vector<PadKey>& keys);
    void ScheduleNextPoll();

    Host& clock_;
    bool started_ = false;
    PadKeys keys_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    QTimer timer_;
};

}  // namespace lumivorne
