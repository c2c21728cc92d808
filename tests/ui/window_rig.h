// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <cstdlib>

#include "support/game_position.h"
#include "support/recording_fakes.h"
#include "support/scripted_host.h"
#include "ui/main_window.h"
#include "ui/play_panel.h"
#include "ui/ui_test_support.h"
#include "ui/widgets/buffered_surface.h"

namespace lumivorne::testing {

// The real window on the scripted host's virtual clock.
struct WindowRig {
    WindowRig() {
        host.onIdle = [this] { window.close(); };
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~WindowRig() {
        window.close();
        ForgetExitRequest();
    }

    QWidget* Child(const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); }
    QLabel* Label(const char* name) { return window.findChild<QLabel*>(QString::fromLatin1(name)); }
    BufferedSurface* Field() { return window.findChild<BufferedSurface*>(QStringLiteral("picGrid")); }
    QAction* Action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }

    // The field as the player sees it, one entry per logical pixel at the centre of cell (x, y).
    QColor CellCentre(int x, int y) {
        const QImage image = Field()->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>((32 * x + 16) * dpr), static_cast<int>((32 * y + 16) * dpr));
    }
    void Press(int qtKey) { QTest::keyClick(Field(), static_cast<Qt::Key>(qtKey)); }
    void At(std::uint64_t time, int qtKey) {
        host.At(time, [this, qtKey] { Press(qtKey); });
    }
    void SetPiece(std::int16_t colour) {
        host.At(0, [this, colour] {
            ChangePosition(window.CurrentGame(), [colour](GameState& state) {
                for (Block& gem : state.CurrentPiece) gem.Colour = colour;
            });
        });
    }
    // The plain set shows each gem's colour right up to its centre.
    void UsePlainSet() {
        window.Panel().ShowGameRunning(true);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdToggleCircles")), Qt::LeftButton);
        audio.effects.clear();
    }
    // F2 on the window: the game runs inside this call until it ends or the window closes.
    void PlayWithF2() { QTest::keyClick(&window, Qt::Key_F2); }

    ScriptedHost host;
    RecordingAudio audio;
    RunTables tables;
    MainWindow window{host, audio, tables};
};

inline bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

}  // namespace lumivorne::testing
