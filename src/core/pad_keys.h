// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace lumivorne {

// The keyboard key a gamepad input stands for: a pad is only another way to press these.
enum class PadKey { Left, Right, Down, End, Space, P, F2 };

// The buttons of the standard controller layout that mean something here; the face buttons by
// their place (South is A on most pads).
enum class PadButton { DpadLeft, DpadRight, DpadDown, South, East, North, Start, Back, Other };

enum class StickAxis { X, Y };

// Turns the buttons and left sticks of any number of pads into key presses. A button presses its
// key once. A direction (the d-pad, or the stick pushed past its dead zone) presses its key and,
// held, repeats it as a held arrow key does; as on a keyboard, only the direction pressed last
// repeats. Times are the host's milliseconds.
class PadKeys {
public:
    // A stick axis runs from -32768 to 32767. It counts once pushed half way and lets go below
    // 30 %, so a stick resting near the edge does not chatter.
    static constexpr int kStickPush = 16384;
    static constexpr int kStickLetGo = 9830;
    // A desktop's usual key repeat: half a second, then 30 a second.
    static constexpr std::uint32_t kRepeatDelayMs = 500;
    static constexpr std::uint32_t kRepeatIntervalMs = 33;

    // Each returns the keys the event presses, in order.
    std::vector<PadKey> ButtonDown(int pad, PadButton button, std::uint32_t now);
    void ButtonUp(int pad, PadButton button);
    std::vector<PadKey> StickMoved(int pad, StickAxis axis, int value, std::uint32_t now);
    // A pad taken away lets go of everything it held.
    void Forget(int pad);

    // The repeats due by now, at most one per pad.
    std::vector<PadKey> Repeats(std::uint32_t now);
    // When the next repeat falls due, while a direction is held.
    std::optional<std::uint32_t> NextRepeat() const;

private:
    enum Direction : std::uint8_t { kNone = 0, kLeft = 1, kRight = 2, kDown = 4 };

    struct Pad {
        std::uint8_t dpad = kNone;
        int x = 0;
        int y = 0;
        Direction stick = kNone;
        Direction repeating = kNone;
        std::uint32_t due = 0;
    };

    static PadKey KeyOf(Direction direction);
    static std::uint8_t Held(const Pad& pad) { return pad.dpad | pad.stick; }
    static Direction StickDirection(const Pad& pad);
    // Presses what became held since before, and lets the repeat go when its direction did.
    static std::vector<PadKey> Update(Pad& pad, std::uint8_t before, std::uint32_t now);

    std::map<int, Pad> pads_;
};

}  // namespace lumivorne
