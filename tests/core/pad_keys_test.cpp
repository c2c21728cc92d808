// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pad_keys.h"

#include <gtest/gtest.h>

namespace lumivorne {
namespace {

using Keys = std::vector<PadKey>;

// Repeats at 10000 lies long after the press, so only a button that repeats gives its key a second
// time; Other presses nothing.
TEST(PadKeys, EachButtonPressesItsKeyAndOnlyDirectionsRepeat) {
    const struct {
        PadButton button;
        Keys keys;
        bool repeats;
    } cases[] = {
        {PadButton::DpadLeft, {PadKey::Left}, true},
        {PadButton::DpadRight, {PadKey::Right}, true},
        {PadButton::DpadDown, {PadKey::Down}, true},
        {PadButton::South, {PadKey::Space}, false},
        {PadButton::East, {PadKey::End}, false},
        {PadButton::North, {PadKey::End}, false},
        {PadButton::Start, {PadKey::P}, false},
        {PadButton::Back, {PadKey::F2}, false},
        {PadButton::Other, {}, false},
    };
    for (const auto& c : cases) {
        PadKeys pads;
        EXPECT_EQ(pads.ButtonDown(1, c.button, 0), c.keys) << static_cast<int>(c.button);
        EXPECT_EQ(pads.Repeats(10000), c.repeats ? c.keys : Keys{}) << static_cast<int>(c.button);
    }
}

// Moves the stick from rest to (x, y) in small steps, as a thumb does.
Keys PushTo(PadKeys& pads, int x, int y) {
    // Eight steps of x*step/8 and y*step/8, X before Y at each step; every key pressed on the way
    // is kept.
    Keys pressed;
    for (int step = 1; step <= 8; ++step) {
        for (const auto& [axis, value] :
             {std::pair{StickAxis::X, x * step / 8}, std::pair{StickAxis::Y, y * step / 8}}) {
            const Keys keys = pads.StickMoved(1, axis, value, 0);
            pressed.insert(pressed.end(), keys.begin(), keys.end());
        }
    }
    return pressed;
}

// 16384 is the first value past the dead zone; -32768 on Y maps to no key, and 12000 on both axes
// stays inside it.
TEST(PadKeys, TheStickCountsPastItsDeadZoneAndTheAxisPushedFurtherDecides) {
    const struct {
        int x, y;
        Keys keys;
    } cases[] = {
        {16383, 0, {}},  {16384, 0, {PadKey::Right}},    {-20000, 0, {PadKey::Left}},     {0, 20000, {PadKey::Down}},
        {0, -32768, {}}, {20000, 25000, {PadKey::Down}}, {-25000, 20000, {PadKey::Left}}, {12000, 12000, {}},
    };
    for (const auto& c : cases) {
        PadKeys pads;
        EXPECT_EQ(PushTo(pads, c.x, c.y), c.keys) << c.x << ", " << c.y;
    }
}

// Once pressed, the direction holds at 12000 and 17000 and lets go only at 9000; only after that
// does 17000 press it again.
TEST(PadKeys, AHeldStickLetsGoOnlyWhenItComesBackMostOfTheWay) {
    PadKeys pads;
    EXPECT_EQ(pads.StickMoved(1, StickAxis::X, 20000, 0), Keys{PadKey::Right});
    // Wobbling around the dead zone's edge presses nothing more.
    EXPECT_EQ(pads.StickMoved(1, StickAxis::X, 12000, 10), Keys{});
    EXPECT_EQ(pads.StickMoved(1, StickAxis::X, 17000, 20), Keys{});
    EXPECT_EQ(pads.StickMoved(1, StickAxis::X, 9000, 30), Keys{});
    EXPECT_FALSE(pads.NextRepeat());
    EXPECT_EQ(pads.StickMoved(1, StickAxis::X, 17000, 40), Keys{PadKey::Right});
}

// The first repeat is due 500 ms after the press, then one every 33 ms: 1500, 1533, 1566.
TEST(PadKeys, AHeldDirectionRepeatsAfterHalfASecondThenThirtyTimesASecond) {
    PadKeys pads;
    EXPECT_EQ(pads.ButtonDown(1, PadButton::DpadRight, 1000), Keys{PadKey::Right});
    EXPECT_EQ(pads.NextRepeat(), 1500U);
    const struct {
        std::uint32_t at;
        Keys keys;
    } polls[] = {{1499, {}},
                 {1500, {PadKey::Right}},
                 {1532, {}},
                 {1533, {PadKey::Right}},
                 {1566, {PadKey::Right}},
                 // A late poll presses once, not a burst.
                 {3000, {PadKey::Right}},
                 {3032, {}},
                 {3033, {PadKey::Right}}};
    for (const auto& poll : polls) EXPECT_EQ(pads.Repeats(poll.at), poll.keys) << poll.at;
    pads.ButtonUp(1, PadButton::DpadRight);
    EXPECT_FALSE(pads.NextRepeat());
    EXPECT_EQ(pads.Repeats(5000), Keys{});
}

// Down is pressed first, but Left was pressed later, so only Left repeats.
TEST(PadKeys, OnlyTheDirectionPressedLastRepeatsAsOnAKeyboard) {
    PadKeys pads;
    pads.ButtonDown(1, PadButton::DpadDown, 0);
    EXPECT_EQ(pads.ButtonDown(1, PadButton::DpadLeft, 100), Keys{PadKey::Left});
    EXPECT_EQ(pads.Repeats(600), Keys{PadKey::Left});
    // The stick pushed the same way as the d-pad keeps the direction held when the d-pad lets go.
    pads.StickMoved(1, StickAxis::X, -30000, 610);
    pads.ButtonUp(1, PadButton::DpadLeft);
    // 633 is 33 ms after the repeat at 600, so the repeat goes on with the stick holding Left.
    EXPECT_EQ(pads.Repeats(633), Keys{PadKey::Left});
    pads.StickMoved(1, StickAxis::X, 0, 640);
    // Down is still held, but letting go of the repeating direction ends the repeat.
    EXPECT_EQ(pads.Repeats(5000), Keys{});
}

// Pad 1's repeat is due at 500 and pad 2's at 600; each pad keeps its own held keys and timing.
TEST(PadKeys, PadsRepeatOnTheirOwnAndAForgottenPadLetsGo) {
    PadKeys pads;
    pads.ButtonDown(1, PadButton::DpadLeft, 0);
    pads.ButtonDown(2, PadButton::DpadRight, 100);
    EXPECT_EQ(pads.Repeats(500), Keys{PadKey::Left});
    EXPECT_EQ(pads.Repeats(600), (Keys{PadKey::Left, PadKey::Right}));
    pads.Forget(1);
    EXPECT_EQ(pads.Repeats(700), Keys{PadKey::Right});
    // A pad that comes back starts from rest.
    EXPECT_EQ(pads.ButtonDown(1, PadButton::DpadLeft, 800), Keys{PadKey::Left});
}

// Starts 256 ticks before the 32-bit count wraps, so start + 500 lies past zero.
TEST(PadKeys, RepeatsKeepTimeAcrossAWrapOfTheTickCount) {
    PadKeys pads;
    const std::uint32_t start = 0xFFFFFF00U;
    pads.ButtonDown(1, PadButton::DpadDown, start);
    EXPECT_EQ(pads.Repeats(start + 499), Keys{});
    EXPECT_EQ(pads.Repeats(start + 500), Keys{PadKey::Down});
}

}  // namespace
}  // namespace lumivorne
