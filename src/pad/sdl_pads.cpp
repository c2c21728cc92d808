#include "pad/sdl_pads.h"

#include <algorithm>
#include <cstdio>

namespace lumivorne {
namespace {

PadButton ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::East;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::North;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        default:
            return PadButton::Other;
    }
}

}  // namespace

SdlPads::SdlPads(Host& clock) : clock_(clock) {
    // SDL would turn SIGINT and SIGTERM into quit events that nobody reads here: Ctrl+C and kill
    // must go on ending the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "Lumivorne: no gamepads (%s)\n", SDL_GetError());
        return;
    }
    started_ = true;
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SdlPads::Poll);
    ScheduleNextPoll();
}

SdlPads::~SdlPads() {
    if (!started_) return;
    for (const auto& [pad, controller] : controllers_) SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::Poll() {
    if (!started_) return;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(event);
    Press(keys_.Repeats(clock_.TickCount()));
    ScheduleNextPoll();
}

void SdlPads::Handle(const SDL_Event& event) {
    const std::uint32_t now = clock_.TickCount();
    switch (event.type) {
        case SDL_JOYDEVICEADDED:
            if (!SDL_IsGameController(event.jdevice.which)) {
                const char* name = SDL_JoystickNameForIndex(event.jdevice.which);
                std::fprintf(stderr, "Lumivorne: the controller \"%s\" has no known button layout and is not used\n",
                             name != nullptr ? name : "?");
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (controllers_.contains(event.cbutton.which)) Press(keys_.ButtonDown(event.cbutton.which, ButtonOf(event.cbutton.button), now));
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (controllers_.contains(event.cbutton.which)) keys_.ButtonUp(event.cbutton.which, ButtonOf(event.cbutton.button));
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (!controllers_.contains(event.caxis.which)) break;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Press(keys_.StickMoved(event.caxis.which, StickAxis::X, event.caxis.value, now));
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) Press(keys_.StickMoved(event.caxis.which, StickAxis::Y, event.caxis.value, now));
            break;
        default:
            break;
    }
}

void SdlPads::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    // Gone again before it could be opened: its removal follows.
    if (controller == nullptr) return;
    const SDL_JoystickID pad = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (!controllers_.emplace(pad, controller).second) SDL_GameControllerClose(controller);
}

void SdlPads::Close(SDL_JoystickID pad) {
    const auto found = controllers_.find(pad);
    if (found == controllers_.end()) return;
    SDL_GameControllerClose(found->second);
    controllers_.erase(found);
    keys_.Forget(pad);
}

void SdlPads::Press(const std::vector<PadKey>& keys) {
    for (const PadKey key : keys) {
        QMetaObject::invokeMethod(
            this, [this, key] {
                if (onKey) onKey(key);
            },
            Qt::QueuedConnection);
    }
}

void SdlPads::ScheduleNextPoll() {
    int wait = controllers_.empty() ? kSearchMs : kPollMs;
    if (const auto due = keys_.NextRepeat()) {
        wait = std::clamp(static_cast<int>(static_cast<std::int32_t>(*due - clock_.TickCount())), 0, wait);
    }
    // Searching needs no precision: the coarse timer may share its wake-up with others.
    timer_.setTimerType(controllers_.empty() ? Qt::VeryCoarseTimer : Qt::PreciseTimer);
    timer_.start(wait);
}

}  // namespace lumivorne
