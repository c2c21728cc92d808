// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "base/fault_report.h"
#include "core/host.h"
#include "core/pad_keys.h"

namespace lumivorne {

// The gamepads SDL knows in its standard controller layout, picked up and let go as they come
// and go. A thread of its own has SDL look at the devices: once a second while none is attached,
// every 16 ms while one is, so that a press is seen within 16 ms however long the pad lay idle
// (SDL reads a pad only when asked to look). It wakes the window's thread only when a pad did
// something, and a held direction wakes it for its repeats. When SDL's game controllers fail to
// start, that is one line to the report and the game plays on without pads.
class SdlPads : public QObject {
public:
    // How often the devices are looked at, with a pad attached and without.
    static constexpr std::chrono::milliseconds kPollInterval{16};
    static constexpr std::chrono::milliseconds kSearchInterval{1000};

    // clock: the host whose tick count times the repeats.
    explicit SdlPads(Host& clock, FaultReport report = ReportOnStderr);
    ~SdlPads() override;
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Each key a pad presses, delivered later from the event loop like a key from the keyboard,
    // never from inside Poll: a key that starts a game runs it to its end before returning.
    std::function<void(PadKey)> onKey;

    int Attached() const { return static_cast<int>(controllers_.size()); }
    // How long the watcher now waits between its looks at the devices; zero until it first waits.
    std::chrono::milliseconds Pace() const { return std::chrono::milliseconds(pace_.load()); }

    // Takes in what SDL has seen since the last time: pads that came or went, their buttons and
    // sticks, and the repeats now due. The watcher and the repeat timer call it; tests on the
    // game's virtual clock may call it at any moment.
    void Poll();

private:
    // The watcher thread: has SDL look at the devices and calls Poll on the window's thread when
    // a pad has something to say.
    void Watch();
    void Handle(const SDL_Event& event);
    void Open(int deviceIndex);
    void Close(SDL_JoystickID pad);
    void Press(const std::vector<PadKey>& keys);
    void ScheduleRepeat();

    Host& clock_;
    const FaultReport report_;
    bool started_ = false;
    PadKeys keys_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    QTimer repeat_;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<bool> attached_{false};
    std::atomic<std::chrono::milliseconds::rep> pace_{0};
    std::atomic<bool> pollPosted_{false};
    // Started last, once everything it touches exists.
    std::thread watcher_;
};

}  // namespace lumivorne
