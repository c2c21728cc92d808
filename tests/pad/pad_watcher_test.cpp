// SPDX-License-Identifier: GPL-3.0-or-later
// The pads as the game runs them: the watcher on its own thread has SDL look at the devices and
// hands what it saw to the window's thread; the repeat timer runs on that thread's event loop.
// The test only holds the virtual pad and runs the event loop until what it awaits has come.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/sdl_parts.h"
#include "pad/sdl_pads.h"
#include "pad/virtual_pad.h"
#include "sound/sound_streams.h"

namespace lumivorne {
namespace {

using testing::VirtualPad;

// The game's clock, moved on by the test: the pads time their repeats on it.
class TestClock : public Host {
public:
    // Shortly before the tick count wraps: the repeats run on across it.
    std::uint32_t now = 0xFFFFFE00U;
    std::uint32_t TickCount() override { return now; }
    void PumpEvents(std::optional<std::uint32_t>) override {}
    float RandomUnit() override { return 0; }
};

// An environment variable set for one test, and put back.
class Environment {
public:
    Environment(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ~Environment() {
        if (before_) {
            setenv(name_, before_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

// One of SDL's parts, held for a test as the sound or the pads hold theirs.
class HeldSdlPart {
public:
    explicit HeldSdlPart(Uint32 part) : part_(part) {
        std::string why;
        EXPECT_TRUE(StartSdlPart(part, why)) << why;
    }
    ~HeldSdlPart() { EndSdlPart(part_); }
    HeldSdlPart(const HeldSdlPart&) = delete;
    HeldSdlPart& operator=(const HeldSdlPart&) = delete;

private:
    Uint32 part_;
};

struct WatchedPads {
    WatchedPads() {
        pads.onKey = [this](PadKey key) { keys.push_back(key); };
    }

    // Runs the event loop until done; a few seconds at most, so that what never comes fails the
    // test instead of hanging it.
    static bool Await(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }
    bool AwaitKeys(std::size_t count) {
        return Await([this, count] { return keys.size() >= count; });
    }
    bool AwaitAttached(int count) {
        return Await([this, count] { return pads.Attached() == count; });
    }

    TestClock clock;
    std::vector<std::string> said;
    SdlPads pads{clock, [this](const std::string& line) { said.push_back(line); }};
    std::vector<PadKey> keys;
};

// Nobody calls Poll here: the watcher sees the pad come, brings its press, sees it go, and looks
// once a second while no pad is attached, every 16 ms while one is.
TEST(PadWatcher, PicksUpAPadAndBringsItsPressesOnItsOwn) {
    WatchedPads rig;
    EXPECT_TRUE(rig.Await([&rig] { return rig.pads.Pace() == SdlPads::kSearchInterval; }));
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(rig.AwaitAttached(1)) << "the watcher never saw the pad come";
    EXPECT_TRUE(rig.Await([&rig] { return rig.pads.Pace() == SdlPads::kPollInterval; }));
    pad->Button(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(rig.AwaitKeys(1)) << "the watcher never brought the press";
    pad->Button(SDL_CONTROLLER_BUTTON_A, false);
    pad->Button(SDL_CONTROLLER_BUTTON_START, true);
    ASSERT_TRUE(rig.AwaitKeys(2));
    pad.reset();
    ASSERT_TRUE(rig.AwaitAttached(0)) << "the watcher never saw the pad go";
    EXPECT_TRUE(rig.Await([&rig] { return rig.pads.Pace() == SdlPads::kSearchInterval; })) << "it looks rarely again";
    EXPECT_EQ(rig.keys, (std::vector<PadKey>{PadKey::Space, PadKey::P}));
    EXPECT_TRUE(rig.said.empty());
}

// A held direction repeats from the repeat timer alone, with no new event to wake the watcher,
// right across a wrap of the tick count; a pad pulled out while it holds one repeats no more.
TEST(PadWatcher, AHeldDirectionRepeatsFromTheTimerUntilItsPadIsGone) {
    WatchedPads rig;
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(rig.AwaitAttached(1));
    pad->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    ASSERT_TRUE(rig.AwaitKeys(1));
    rig.clock.now += PadKeys::kRepeatDelayMs;
    ASSERT_TRUE(rig.AwaitKeys(2)) << "no repeat after the delay";
    rig.clock.now += PadKeys::kRepeatIntervalMs;
    ASSERT_TRUE(rig.AwaitKeys(3)) << "no repeat across the wrap";
    EXPECT_LT(rig.clock.now, 1000U) << "the clock has wrapped";
    // Pulled out with the direction still held; another pad's press shows whether it repeats on.
    pad.reset();
    ASSERT_TRUE(rig.AwaitAttached(0));
    rig.clock.now += 1000;
    VirtualPad other;
    ASSERT_TRUE(rig.AwaitAttached(1));
    other.Button(SDL_CONTROLLER_BUTTON_B, true);
    ASSERT_TRUE(rig.AwaitKeys(4));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(rig.keys, (std::vector<PadKey>{PadKey::Left, PadKey::Left, PadKey::Left, PadKey::End}));
}

// SDL 2.26 lets go of a pad's buttons before it says the pad is gone. Said gone while it still
// holds a direction, as the pushed event says it here, the pad repeats no more either.
TEST(PadWatcher, APadSaidGoneWhileHoldingADirectionRepeatsNoMore) {
    WatchedPads rig;
    VirtualPad pad;
    ASSERT_TRUE(rig.AwaitAttached(1));
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    ASSERT_TRUE(rig.AwaitKeys(1));
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = pad.Id();
    ASSERT_EQ(SDL_PushEvent(&gone), 1) << SDL_GetError();
    ASSERT_TRUE(rig.AwaitAttached(0));
    // Long past the repeat's delay; another pad coming has the pads look at the repeats again.
    rig.clock.now += 1000;
    VirtualPad other;
    ASSERT_TRUE(rig.AwaitAttached(1));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(rig.keys, std::vector<PadKey>{PadKey::Left});
}

// A sound that cannot start takes only SDL's audio down: a pad already attached plays on, and
// the pads end cleanly.
TEST(PadWatcher, PadsPlayOnWhenTheSoundCannotStart) {
    WatchedPads rig;
    VirtualPad pad;
    ASSERT_TRUE(rig.AwaitAttached(1));
    std::vector<std::string> soundSaid;
    {
        const Environment noDevice("SDL_AUDIODRIVER", "no-such-device");
        SoundStreams::Settings settings;
        settings.report = [&soundSaid](const std::string& line) { soundSaid.push_back(line); };
        SoundStreams output([](const std::function<void()>&) {}, settings);
        EXPECT_FALSE(output.WaitUntilOpen());
    }
    ASSERT_EQ(soundSaid.size(), 1U);
    EXPECT_NE(soundSaid[0].find("no sound"), std::string::npos) << soundSaid[0];
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(rig.AwaitKeys(1)) << "the pads died with the sound";
    EXPECT_EQ(rig.keys, std::vector<PadKey>{PadKey::Space});
    EXPECT_EQ(rig.pads.Attached(), 1);
}

// A pad SDL has no layout for gets one from SDL_GAMECONTROLLERCONFIG, as the README says. With
// Nintendo's layout (A on the right, B at the bottom) the mapping has a line for each way of
// reading the buttons; the pads read them by place, so the bottom button is Spacebar here too.
TEST(PadWatcher, AUsersMappingNamesTheButtonsByTheirPlace) {
    const char* name = "Nintendo-layout pad";
    // Made up: a pad that no list of SDL's knows.
    constexpr Uint16 kVendor = 0x1d50;
    constexpr Uint16 kProduct = 0x7a11;
    std::string line;
    {
        const HeldSdlPart joysticks(SDL_INIT_JOYSTICK);
        const VirtualPad pad(SDL_JOYSTICK_TYPE_UNKNOWN, name, kVendor, kProduct);
        char guid[33];
        SDL_JoystickGetGUIDString(pad.Guid(), guid, sizeof guid);
        line = std::string(guid) + "," + name + ",";
    }
    // Button 0 is the right face button, labelled A; button 1 the bottom one, labelled B. SDL
    // reads the mappings when its joysticks start.
    const Environment mapping("SDL_GAMECONTROLLERCONFIG",
                              line + "a:b0,b:b1,x:b3,y:b2,hint:SDL_GAMECONTROLLER_USE_BUTTON_LABELS:=1,\n" + line +
                                  "a:b1,b:b0,x:b2,y:b3,hint:!SDL_GAMECONTROLLER_USE_BUTTON_LABELS:=1,\n");
    // SDL runs before the pads start, as when the sound holds it: the pads' reading holds anyway.
    const HeldSdlPart joysticks(SDL_INIT_JOYSTICK);
    VirtualPad pad(SDL_JOYSTICK_TYPE_UNKNOWN, name, kVendor, kProduct);
    WatchedPads rig;
    ASSERT_TRUE(rig.AwaitAttached(1)) << "the mapping gave the pad no layout";
    pad.RawButton(1, true);
    ASSERT_TRUE(rig.AwaitKeys(1));
    pad.RawButton(1, false);
    pad.RawButton(0, true);
    ASSERT_TRUE(rig.AwaitKeys(2));
    EXPECT_EQ(rig.keys, (std::vector<PadKey>{PadKey::Space, PadKey::End}));
}

}  // namespace
}  // namespace lumivorne
