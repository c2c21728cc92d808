// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/sdl_pads.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/sdl_parts.h"
#include "core/ticks.h"

namespace lumivorne {
namespace {

// Any SDL button without a case here becomes PadButton::Other.
PadButton ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        default: return PadButton::Other;
    }
}

}  // namespace

// If SDL fails to start, only the report line is written. started_ stays false, so no timer or
// thread exists, and Poll and the destructor do nothing.
SdlPads::SdlPads(Host& clock, FaultReport report) : clock_(clock), report_(std::move(report)) {
    std::string why;
    if (!StartSdlPart(SDL_INIT_GAMECONTROLLER, why)) {
        report_("no gamepads (" + why + ")");
        return;
    }
    started_ = true;
    repeat_.setSingleShot(true);
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, &SdlPads::Poll);
    watcher_ = std::thread([this] { Watch(); });
}

// stopping_ is set under the mutex so the watcher cannot miss the notify between its test and its
// wait. The join comes before the controllers close and SDL's part ends, because the watcher may
// still be inside SDL_PumpEvents.
SdlPads::~SdlPads() {
    if (!started_) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    watcher_.join();
    for (const auto& [pad, controller] : controllers_) SDL_GameControllerClose(controller);
    EndSdlPart(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::Watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // The pace is chosen again each round from attached_, which Poll updates. A notify from
        // Poll or the destructor ends the wait early.
        const std::chrono::milliseconds pace = attached_.load() ? kPollInterval : kSearchInterval;
        pace_.store(pace.count());
        wake_.wait_for(lock, pace);
        if (stopping_) break;
        // The mutex is released while SDL looks at the devices, so the destructor never waits on a
        // pump.
        lock.unlock();
        SDL_PumpEvents();
        // SDL_HasEvents only looks: the events stay queued for Poll to read on the window's
        // thread.
        if (SDL_HasEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED)) {
            // Once until the window's thread has taken the events in.
            if (!pollPosted_.exchange(true)) QMetaObject::invokeMethod(this, &SdlPads::Poll, Qt::QueuedConnection);
        }
        lock.lock();
    }
    lock.unlock();
    // SDL frees what it keeps per thread only for threads of its own.
    SDL_TLSCleanup();
}

void SdlPads::Poll() {
    if (!started_) return;
    // pollPosted_ is cleared before the events are read, so an event arriving during this Poll
    // posts another call.
    pollPosted_.store(false);
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(event);
    // Repeats now due for held directions are queued after the fresh presses from the events.
    Press(keys_.Repeats(clock_.TickCount()));
    ScheduleRepeat();
    // A pad just attached is looked at often from now on, not after the search's second.
    if (attached_.exchange(!controllers_.empty()) != !controllers_.empty()) wake_.notify_one();
}

// Input from an id missing from controllers_ is ignored, so a pad that failed to open or was
// closed presses nothing.
void SdlPads::Handle(const SDL_Event& event) {
    const std::uint32_t now = clock_.TickCount();
    switch (event.type) {
        // A joystick with a known layout is opened from the SDL_CONTROLLERDEVICEADDED event that
        // also comes; one without a layout is only reported.
        case SDL_JOYDEVICEADDED:
            if (!SDL_IsGameController(event.jdevice.which)) {
                const char* name = SDL_JoystickNameForIndex(event.jdevice.which);
                report_(std::string("the controller \"") + (name != nullptr ? name : "?") +
                        "\" has no known button layout and is not used (SDL_GAMECONTROLLERCONFIG can give it one)");
            }
            break;
        // Adding gives a device index, but removal and input give a joystick instance id; Open
        // turns the one into the other.
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (controllers_.contains(event.cbutton.which))
                Press(keys_.ButtonDown(event.cbutton.which, ButtonOf(event.cbutton.button), now));
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (controllers_.contains(event.cbutton.which))
                keys_.ButtonUp(event.cbutton.which, ButtonOf(event.cbutton.button));
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (!controllers_.contains(event.caxis.which)) break;
            // Only the left stick moves the directions; every other axis is dropped.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                Press(keys_.StickMoved(event.caxis.which, StickAxis::X, event.caxis.value, now));
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Press(keys_.StickMoved(event.caxis.which, StickAxis::Y, event.caxis.value, now));
            break;
        default: break;
    }
}

void SdlPads::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    // Gone again before it could be opened: its removal follows.
    if (controller == nullptr) return;
    const SDL_JoystickID pad = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // An id already held keeps its first controller, and the second handle is closed at once.
    if (!controllers_.emplace(pad, controller).second) SDL_GameControllerClose(controller);
}

void SdlPads::Close(SDL_JoystickID pad) {
    const auto found = controllers_.find(pad);
    if (found == controllers_.end()) return;
    SDL_GameControllerClose(found->second);
    controllers_.erase(found);
    // Forgetting the pad's held keys ends their repeats.
    keys_.Forget(pad);
}

void SdlPads::Press(const std::vector<PadKey>& keys) {
    for (const PadKey key : keys) {
        // Each key is posted on its own. Queued calls run in order after Poll returns, and onKey
        // is read when each call runs.
        QMetaObject::invokeMethod(
            this,
            [this, key] {
                if (onKey) onKey(key);
            },
            Qt::QueuedConnection);
    }
}

void SdlPads::ScheduleRepeat() {
    const auto due = keys_.NextRepeat();
    if (!due) {
        repeat_.stop();
        return;
    }
    // An overdue repeat gives a negative count, which is clamped to zero. Due at 1000 with the
    // clock at 1005, the timer starts at 0 ms and fires on the next loop turn.
    repeat_.start(std::max(0, static_cast<int>(TicksUntil(*due, clock_.TickCount()))));
}

}  // namespace lumivorne
