// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/sdl_pads.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pad/virtual_pad.h"
#include "support/game_position.h"
#include "ui/window_rig.h"
#include "ui/windows/highscores_window.h"

namespace lumivorne {
namespace {

using testing::VirtualPad;
using testing::WhenModalOpens;
using testing::WindowRig;

// Notes the keys that reach the field, whichever road they took.
class FieldKeys : public QObject {
public:
    explicit FieldKeys(QWidget* field) { field->installEventFilter(this); }
    std::vector<int> keys;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
        return QObject::eventFilter(watched, event);
    }
};

// The real window with the pads wired to it as the program wires them.
struct PadRig : WindowRig {
    PadRig() {
        pads.onKey = [this](PadKey key) { window.PadKeyDown(key); };
    }

    // The pads read now, and their keys delivered as the event loop would.
    void Poll() {
        pads.Poll();
        QCoreApplication::sendPostedEvents(&pads, QEvent::MetaCall);
    }
    int PieceColumn() { return window.CurrentGame().State().CurrentPiece[0].X; }
    // An empty field and a piece of three colours: whatever lands clears nothing, so no clearing
    // hold runs the clock on.
    void Calm() {
        testing::ChangePosition(window.CurrentGame(), [](GameState& state) {
            for (auto& column : state.Grid) column.fill(0);
            for (int i = 0; i < 3; ++i) state.CurrentPiece[i].Colour = static_cast<std::int16_t>(i + 1);
        });
    }
    bool Paused() { return window.CurrentGame().State().Paused != 0 && Child("lblPaused")->isVisible(); }

    SdlPads pads{host};
};

struct PadInput {
    const char* name;
    std::function<void(VirtualPad&, bool down)> act;
    int qtKey;  // 0: no key
};

std::vector<PadInput> Inputs() {
    auto button = [](SDL_GameControllerButton b) { return [b](VirtualPad& pad, bool down) { pad.Button(b, down); }; };
    auto stick = [](SDL_GameControllerAxis axis, int value) {
        return [axis, value](VirtualPad& pad, bool down) { pad.Axis(axis, down ? value : 0); };
    };
    return {
        {"d-pad left", button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Qt::Key_Left},
        {"d-pad right", button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Qt::Key_Right},
        {"d-pad down", button(SDL_CONTROLLER_BUTTON_DPAD_DOWN), Qt::Key_Down},
        {"d-pad up", button(SDL_CONTROLLER_BUTTON_DPAD_UP), 0},
        {"stick left", stick(SDL_CONTROLLER_AXIS_LEFTX, -32768), Qt::Key_Left},
        {"stick right", stick(SDL_CONTROLLER_AXIS_LEFTX, 32767), Qt::Key_Right},
        {"stick down", stick(SDL_CONTROLLER_AXIS_LEFTY, 25000), Qt::Key_Down},
        {"stick up", stick(SDL_CONTROLLER_AXIS_LEFTY, -32768), 0},
        {"stick inside its dead zone", stick(SDL_CONTROLLER_AXIS_LEFTX, 12000), 0},
        {"right stick", stick(SDL_CONTROLLER_AXIS_RIGHTX, 32767), 0},
        {"A", button(SDL_CONTROLLER_BUTTON_A), Qt::Key_Space},
        {"B", button(SDL_CONTROLLER_BUTTON_B), Qt::Key_End},
        {"Y", button(SDL_CONTROLLER_BUTTON_Y), Qt::Key_End},
        {"X", button(SDL_CONTROLLER_BUTTON_X), 0},
        {"left shoulder", button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), 0},
        {"Start", button(SDL_CONTROLLER_BUTTON_START), Qt::Key_P},
        {"Back", button(SDL_CONTROLLER_BUTTON_BACK), Qt::Key_F2},
    };
}

struct Situation {
    const char* name;
    // Brings the window into the situation, runs play there, and leaves it again.
    std::function<void(PadRig&, const std::function<void()>& play)> within;
    // Which keys act here: the field's, and New Game's shortcut.
    bool fieldKeys;
    bool newGame;
};

// Each pad input reaches the game exactly as its key would: the field's keys only while the
// field has the keyboard, Back as F2's shortcut, and nothing at all while a modal window is open.
TEST(Gamepad, EachInputActsAsItsKeyWhereThatKeyWould) {
    const Situation situations[] = {
        {"the field in front", [](PadRig&, const std::function<void()>& play) { play(); }, true, true},
        {"About open",
         [](PadRig& rig, const std::function<void()>& play) {
             WhenModalOpens([&play](QWidget* about) {
                 play();
                 about->close();
             });
             rig.Action("mnuAbout")->trigger();
         },
         false, false},
        {"the highscore list in front",
         [](PadRig& rig, const std::function<void()>& play) {
             rig.window.Keeper().ShowHighscores(false);
             QWidget* list = rig.window.Keeper().OpenHighscores();
             // A tool window counts as active with its owner; the keyboard is what matters here.
             ASSERT_TRUE(QTest::qWaitFor([list] { return QGuiApplication::focusWindow() == list->windowHandle(); }));
             play();
             list->close();
         },
         false, true},
        {"the Game menu open",
         [](PadRig& rig, const std::function<void()>& play) {
             auto* menu = rig.window.findChild<QMenu*>(QStringLiteral("mnuGame"));
             QMenuBar* bar = rig.window.menuBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
             ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
             ASSERT_EQ(QApplication::activePopupWidget(), menu);
             play();
             menu->close();
         },
         false, false},
    };
    for (const Situation& situation : situations) {
        PadRig rig;
        VirtualPad pad;
        FieldKeys field(rig.Field());
        rig.host.At(100, [&] {
            rig.Poll();
            ASSERT_EQ(rig.pads.Attached(), 1);
            situation.within(rig, [&] {
                for (const PadInput& input : Inputs()) {
                    field.keys.clear();
                    const int newGames = rig.audio.gameMusicStarts;
                    rig.Calm();
                    input.act(pad, true);
                    rig.Poll();
                    input.act(pad, false);
                    rig.Poll();
                    const bool isNewGame = input.qtKey == Qt::Key_F2;
                    const bool acts = input.qtKey != 0 && (isNewGame ? situation.newGame : situation.fieldKeys);
                    EXPECT_EQ(field.keys, acts && !isNewGame ? std::vector<int>{input.qtKey} : std::vector<int>{})
                        << situation.name << ": " << input.name;
                    EXPECT_EQ(rig.audio.gameMusicStarts - newGames, acts && isNewGame ? 1 : 0)
                        << situation.name << ": " << input.name;
                }
            });
        });
        rig.host.At(200, [&rig] { rig.window.close(); });
        rig.PlayWithF2();
    }
}

TEST(Gamepad, StartPausesAndResumesTheGameAsPDoes) {
    PadRig rig;
    VirtualPad pad;
    rig.Poll();
    std::vector<bool> paused;
    auto pressStart = [&] {
        pad.Button(SDL_CONTROLLER_BUTTON_START, true);
        rig.Poll();
        pad.Button(SDL_CONTROLLER_BUTTON_START, false);
        rig.Poll();
        paused.push_back(rig.Paused());
    };
    rig.host.At(100, pressStart);
    rig.host.At(200, pressStart);
    rig.host.At(300, [&rig] { rig.window.close(); });
    rig.PlayWithF2();
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
}

// A held stick moves the piece at once, again after half a second on the game's clock, then every
// 33 ms; turned the other way it starts afresh, and back inside its dead zone it stops.
TEST(Gamepad, AHeldStickRepeatsOnTheGamesClock) {
    PadRig rig;
    VirtualPad pad;
    rig.Poll();
    std::vector<int> columns;
    auto at = [&](
                  std::uint64_t time, std::function<void()> act = [] {}) {
        rig.host.At(time, [&rig, &columns, act] {
            act();
            rig.Poll();
            columns.push_back(rig.PieceColumn());
        });
    };
    auto stick = [&](int x) { return [&pad, x] { pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, x); }; };
    // The piece enters in column 2.
    at(10, stick(-30000));
    at(509);
    at(510);
    at(520, stick(30000));
    at(1019);
    at(1020);
    at(1052);
    at(1053);
    at(1060, stick(5000));
    at(1086);
    at(1300, stick(-12000));
    at(1400);
    rig.host.At(1500, [&rig] { rig.window.close(); });
    rig.PlayWithF2();
    EXPECT_EQ(columns, (std::vector<int>{1, 1, 0, 1, 1, 2, 2, 3, 3, 3, 3, 3}));
}

// Pads come and go during a game: each is picked up, two work side by side, and one pulled out
// while it holds a direction leaves the game running with no key stuck.
TEST(Gamepad, PadsAttachedAndRemovedDuringAGame) {
    PadRig rig;
    std::unique_ptr<VirtualPad> first;
    std::unique_ptr<VirtualPad> second;
    FieldKeys field(rig.Field());
    std::vector<int> attached;
    auto poll = [&] {
        rig.Poll();
        attached.push_back(rig.pads.Attached());
    };
    rig.host.At(100, [&] {
        first = std::make_unique<VirtualPad>();
        poll();
        first->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        poll();
    });
    rig.host.At(200, [&] {
        second = std::make_unique<VirtualPad>();
        poll();
        second->Button(SDL_CONTROLLER_BUTTON_A, true);
        poll();
    });
    rig.host.At(300, [&] {
        first->Unplug();
        poll();
    });
    // The left d-pad was still held: no repeat comes from a pad that is gone.
    rig.host.At(1500, [&] {
        poll();
        rig.Calm();
        second->Button(SDL_CONTROLLER_BUTTON_B, true);
        poll();
        second->Unplug();
        poll();
    });
    rig.host.At(2500, [&rig] { rig.window.close(); });
    rig.PlayWithF2();
    EXPECT_EQ(attached, (std::vector<int>{1, 1, 2, 2, 1, 1, 1, 0}));
    EXPECT_EQ(field.keys, (std::vector<int>{Qt::Key_Left, Qt::Key_Space, Qt::Key_End}));
    EXPECT_EQ(rig.window.CurrentGame().State().GameOver, 0) << "the game goes on";
    EXPECT_EQ(rig.host.Now(), 2500U);
}

// A joystick SDL has no layout for is left alone, with one line to say so.
TEST(Gamepad, AJoystickWithoutALayoutIsNotUsed) {
    PadRig rig;
    FieldKeys field(rig.Field());
    ::testing::internal::CaptureStderr();
    VirtualPad odd(SDL_JOYSTICK_TYPE_UNKNOWN, "Odd stick");
    rig.Poll();
    odd.Button(SDL_CONTROLLER_BUTTON_A, true);
    odd.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    rig.Poll();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rig.pads.Attached(), 0);
    EXPECT_TRUE(field.keys.empty());
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("Odd stick"), std::string::npos) << said;
}

}  // namespace
}  // namespace lumivorne
