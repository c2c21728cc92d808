// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pad_keys.h"

#include <cstdlib>

#include "core/ticks.h"

namespace lumivorne {
namespace {

// A moment counts as reached once TicksUntil from now gives zero or less, so a moment already
// passed counts too.
bool Reached(std::uint32_t moment, std::uint32_t now) { return TicksUntil(moment, now) <= 0; }

}  // namespace

// Maps one direction to its key; any value other than left or right gives Down.
PadKey PadKeys::KeyOf(Direction direction) {
    return direction == kLeft ? PadKey::Left : direction == kRight ? PadKey::Right : PadKey::Down;
}

// Hysteresis: taking a direction needs kStickPush along it, but keeping one only needs
// kStickLetGo, measured as -x for left, x for right and y for down.
PadKeys::Direction PadKeys::StickDirection(const Pad& pad) {
    // A held direction stays until the stick comes back most of the way.
    const int along = pad.stick == kLeft ? -pad.x : pad.stick == kRight ? pad.x : pad.y;
    if (pad.stick != kNone && along >= kStickLetGo) return pad.stick;
    // Otherwise the axis pushed further decides: down and a little aside is Down. Up means nothing.
    const int across = std::abs(pad.x);
    const int down = pad.y;
    // Ties between the axes go sideways; a negative y (up) never yields a direction.
    if (across >= std::abs(pad.y)) {
        if (across < kStickPush) return kNone;
        return pad.x < 0 ? kLeft : kRight;
    }
    return down >= kStickPush ? kDown : kNone;
}

// before is the held set from just before this event. Each direction held now but not then yields
// one press and becomes the repeating one, due kRepeatDelayMs later; when several start at once,
// the last in the order left, right, down repeats.
std::vector<PadKey> PadKeys::Update(Pad& pad, std::uint8_t before, std::uint32_t now) {
    pad.stick = StickDirection(pad);
    const std::uint8_t held = Held(pad);
    std::vector<PadKey> pressed;
    for (const Direction direction : {kLeft, kRight, kDown}) {
        if ((held & direction) == 0 || (before & direction) != 0) continue;
        pressed.push_back(KeyOf(direction));
        pad.repeating = direction;
        pad.due = now + kRepeatDelayMs;
    }
    // A repeat stops only when its own direction is no longer held; releasing another direction
    // keeps its due time.
    if ((held & pad.repeating) == 0) pad.repeating = kNone;
    return pressed;
}

// Face and menu buttons map straight to one key, with no held state and no repeat; East and North
// both drop the piece. Only the d-pad goes through Update, like the stick.
std::vector<PadKey> PadKeys::ButtonDown(int pad, PadButton button, std::uint32_t now) {
    Pad& state = pads_[pad];
    const std::uint8_t before = Held(state);
    switch (button) {
        case PadButton::DpadLeft: state.dpad |= kLeft; break;
        case PadButton::DpadRight: state.dpad |= kRight; break;
        case PadButton::DpadDown: state.dpad |= kDown; break;
        case PadButton::South: return {PadKey::Space};
        case PadButton::East:
        case PadButton::North: return {PadKey::End};
        case PadButton::Start: return {PadKey::P};
        case PadButton::Back: return {PadKey::F2};
        case PadButton::Other: return {};
    }
    return Update(state, before, now);
}

// Update runs here only to drop a repeat that is no longer held; its presses are discarded, and
// now is passed as 0.
void PadKeys::ButtonUp(int pad, PadButton button) {
    Pad& state = pads_[pad];
    const std::uint8_t before = Held(state);
    if (button == PadButton::DpadLeft) state.dpad &= ~kLeft;
    if (button == PadButton::DpadRight) state.dpad &= ~kRight;
    if (button == PadButton::DpadDown) state.dpad &= ~kDown;
    // Letting go presses nothing; it can only end a repeat.
    Update(state, before, 0);
}

// Only the raw axis value is stored; Update then works out the stick direction again from both
// axes, so a move on X can start or end a Down.
std::vector<PadKey> PadKeys::StickMoved(int pad, StickAxis axis, int value, std::uint32_t now) {
    Pad& state = pads_[pad];
    const std::uint8_t before = Held(state);
    (axis == StickAxis::X ? state.x : state.y) = value;
    return Update(state, before, now);
}

// Drops the pad's state together with any repeat it had running.
void PadKeys::Forget(int pad) { pads_.erase(pad); }

// Each pad whose repeat is due gives one key, and its due time advances from the old due time
// rather than from now, which keeps the pace steady when polls come on time.
std::vector<PadKey> PadKeys::Repeats(std::uint32_t now) {
    std::vector<PadKey> due;
    for (auto& [id, pad] : pads_) {
        if (pad.repeating == kNone || !Reached(pad.due, now)) continue;
        due.push_back(KeyOf(pad.repeating));
        pad.due += kRepeatIntervalMs;
        // A late poll presses once, not a burst that catches up.
        if (Reached(pad.due, now)) pad.due = now + kRepeatIntervalMs;
    }
    return due;
}

// The earliest due time among the repeating pads, compared through TicksUntil as Reached does;
// empty when no pad repeats.
std::optional<std::uint32_t> PadKeys::NextRepeat() const {
    std::optional<std::uint32_t> next;
    for (const auto& [id, pad] : pads_) {
        if (pad.repeating == kNone) continue;
        if (!next || TicksUntil(pad.due, *next) < 0) next = pad.due;
    }
    return next;
}

}  // namespace lumivorne
