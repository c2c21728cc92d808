// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program on a Wayland compositor and checks what the player there gets: the main
// window mapped at its fixed size, a few keys of play, and each modal window and message box
// mapped as a transient window of the window it belongs to, so the compositor keeps it over
// that window. One line a check on standard output; then it opens About, says "ready", and the
// program goes on until the compositor closes the main window. A failed check ends it at once
// with status 3.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/game.h"
#include "host/modal_loop.h"
#include "program.h"
#include "ui/main_window.h"

namespace lumivorne {
namespace {

constexpr QSize kMainWindowSize(400, 529);

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "FAIL %s\n", what.c_str());
    std::_Exit(3);
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string Size(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

std::string Name(const QWidget* window) {
    return qobject_cast<const QMessageBox*>(window) != nullptr ? "message box" : window->objectName().toStdString();
}

// The innermost modal window once the compositor has shown it.
QWidget* MappedModal() {
    QWidget* modal = ModalWindow();
    return modal != nullptr && modal->windowHandle() != nullptr && modal->windowHandle()->isExposed() ? modal : nullptr;
}

class Driver {
public:
    explicit Driver(MainWindow& window) : window_(window) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        QObject::connect(&giveUp_, &QTimer::timeout, [this] { Fail("stuck at step " + std::to_string(done_)); });
        Script();
        poll_.start(5);
        giveUp_.start(30000);
    }

private:
    // A step waits until `ready` holds, then acts through the event queue: the windows it opens
    // run loops of their own and return only when they close, while this poll goes on.
    void Then(std::function<bool()> ready, std::function<void()> act) {
        steps_.push_back({std::move(ready), std::move(act)});
    }

    void Poll() {
        if (steps_.empty() || !steps_.front().first()) return;
        QTimer::singleShot(0, &window_, steps_.front().second);
        steps_.pop_front();
        ++done_;
    }

    Game& TheGame() { return window_.CurrentGame(); }
    QAction* Command(const char* name) { return window_.findChild<QAction*>(QLatin1String(name)); }
    void Key(Qt::Key key) { QTest::keyClick(window_.findChild<QWidget*>(QStringLiteral("picGrid")), key); }

    void Script() {
        Then([this] { return window_.windowHandle()->isExposed(); }, [this] { CheckMainWindow(); });
        Then([] { return true; }, [this] { Command("mnuNewGame")->trigger(); });
        Then([this] { return TheGame().GameFrameDepth() == 1 && TheGame().State().GameOver == False; },
             [this] { PlayKeys(); });
        for (const char* command :
             {"mnuAbout", "mnuHowToPlay", "mnuControls", "mnuAdjustSpeedLevels", "mnuHighscores", "mnuDonate"}) {
            Then([] { return ModalWindow() == nullptr; }, [this, command] { Command(command)->trigger(); });
            Then([] { return MappedModal() != nullptr; },
                 [this] { CloseChecked(MappedModal(), window_.windowHandle()); });
        }
        // A message box of a secondary window belongs to that window.
        Then([] { return ModalWindow() == nullptr; }, [this] { Command("mnuAdjustSpeedLevels")->trigger(); });
        Then([] { return MappedModal() != nullptr; },
             [] {
                 QWidget* editor = MappedModal();
                 QLineEdit* value = editor->findChild<QLineEdit*>(QStringLiteral("txtSpeedValue"));
                 value->clear();
                 QTest::keyClicks(value, QStringLiteral("abc"));
                 QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdEdit_Speeds")), Qt::LeftButton);
             });
        Then([] { return qobject_cast<QMessageBox*>(MappedModal()) != nullptr; },
             [] {
                 QWidget* box = MappedModal();
                 CloseChecked(box, box->parentWidget()->windowHandle());
             });
        Then([] { return qobject_cast<QMessageBox*>(MappedModal()) == nullptr && MappedModal() != nullptr; },
             [this] { CloseChecked(MappedModal(), window_.windowHandle()); });
        // The compositor's close request must end the program with a modal window open too.
        Then([] { return ModalWindow() == nullptr; }, [this] { Command("mnuAbout")->trigger(); });
        Then([] { return MappedModal() != nullptr; },
             [this] {
                 poll_.stop();
                 giveUp_.stop();
                 Say("ready");
             });
    }

    void CheckMainWindow() {
        if (QGuiApplication::platformName() != QStringLiteral("wayland"))
            Fail("runs on " + QGuiApplication::platformName().toStdString());
        const QWindow* handle = window_.windowHandle();
        if (handle->size() != kMainWindowSize || handle->minimumSize() != kMainWindowSize ||
            handle->maximumSize() != kMainWindowSize) {
            Fail("the main window is " + Size(handle->size()) + ", from " + Size(handle->minimumSize()) + " to " +
                 Size(handle->maximumSize()));
        }
        const QMargins frame = handle->frameMargins();
        Say("main window " + Size(handle->size()) + " fixed, with its frame " + Size(handle->size().grownBy(frame)));
    }

    void PlayKeys() {
        const Piece before = TheGame().State().CurrentPiece;
        Key(Qt::Key_Left);
        if (TheGame().State().CurrentPiece[0].X != before[0].X - 1) Fail("Left did not move the piece");
        Key(Qt::Key_Right);
        Key(Qt::Key_Right);
        if (TheGame().State().CurrentPiece[0].X != before[0].X + 1) Fail("Right did not move the piece");
        Key(Qt::Key_Space);
        const Piece& cycled = TheGame().State().CurrentPiece;
        auto rotated = [&](int by) {
            return std::ranges::all_of(std::array{0, 1, 2},
                                       [&](int i) { return cycled[i].Colour == before[(i + by) % 3].Colour; });
        };
        if (!rotated(1) && !rotated(2)) Fail("Spacebar did not cycle the colours");
        Key(Qt::Key_End);
        const auto& grid = TheGame().State().Grid;
        const bool landed = std::ranges::any_of(grid, [](const auto& column) {
            return std::ranges::any_of(column, [](std::int16_t cell) { return cell != 0; });
        });
        if (!landed && TheGame().State().Score == 0) Fail("End did not drop the piece");
        Say("played Left, Right, Spacebar and End");
    }

    // The window is mapped with the transient parent it must have; then it is closed.
    static void CloseChecked(QWidget* window, const QWindow* owner) {
        const QWindow* parent = window->windowHandle()->transientParent();
        if (parent != owner) {
            Fail(Name(window) + " is transient for " +
                 (parent != nullptr ? parent->title().toStdString() : std::string("nothing")));
        }
        Say(Name(window) + " mapped, transient for " + owner->title().toStdString());
        window->close();
    }

    MainWindow& window_;
    QTimer poll_;
    QTimer giveUp_;
    std::deque<std::pair<std::function<bool()>, std::function<void()>>> steps_;
    int done_ = 0;
};

}  // namespace
}  // namespace lumivorne

int main(int argc, char** argv) {
    std::optional<lumivorne::Driver> driver;
    return lumivorne::RunProgram(argc, argv, [&](lumivorne::MainWindow& window) { driver.emplace(window); });
}
