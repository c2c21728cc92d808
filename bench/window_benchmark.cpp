// SPDX-License-Identifier: GPL-3.0-or-later
// Plays real games in the real main window and prints what they cost: processor time on the title
// screen and while a game waits, how late its steps come, how fast a key shows on the field, how long the window
// takes to appear and how much memory the program holds, all with the music and effects playing
// (the build's audio folder, on the default sound device; SDL_AUDIODRIVER=dummy stands in for
// one where there is none), and how soon an effect reaches the output. A level-0 game is also
// measured with the gamepads looked for but none attached, and with an idle virtual pad
// attached, against the same game with no gamepad support at all, and how soon the idle pad's
// first press reaches the window. Run by hand, for about two minutes:
//   cmake --build build-bench --target window_benchmark
//   QT_QPA_PLATFORM=offscreen build-bench/bench/window_benchmark     (or DISPLAY=:77 under Xvfb)
// It exits with 0 when the bar is met, 2 when it is not.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "audio_folder.h"
#include "core/run_tables.h"
#include "host/qt_host.h"
#include "measuring_host.h"
#include "pad/sdl_pads.h"
#include "process_figures.h"
#include "sdl_sound.h"
#include "ui/main_window.h"
#include "ui/play_panel.h"
#include "ui/widgets/buffered_surface.h"

namespace lumivorne::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTitleWarmUpMs = 2000;
constexpr int kTitleMeasureMs = 20000;
constexpr int kLevel0WarmUpMs = 2000;
constexpr int kLevel0MeasureMs = 30000;
constexpr int kLevel18WarmUpMs = 1000;
constexpr int kLevel18MeasureMs = 15000;
constexpr int kKeyWarmUpMs = 1000;
constexpr int kKeyCount = 200;
constexpr int kKeyTimeoutMs = 250;
constexpr double kCpuBarPercent = 2.0;
constexpr double kLatenessBarMs = 4.0;
constexpr double kSoundCpuGoalPercent = 0.4;
constexpr double kMemoryGoalMiB = 50;
constexpr double kStartUpGoalMs = 250;
constexpr double kEffectGoalMs = 50;
constexpr int kEffectCount = 20;
constexpr double kNoPadCpuBudgetPercent = 0.05;
constexpr double kNoPadWakeBudgetPerSecond = 1.0;
constexpr double kIdlePadCpuBudgetPercent = 0.15;
constexpr int kFirstPressCount = 12;
constexpr int kFirstPressIdleMs = 3200;
constexpr double kFirstPressGoalMs = 20;

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "window_benchmark: %s\n", why);
    std::exit(1);
}

// Keeps a game going for as long as we measure: gems resting in the upper rows are swept away
// before the stack can reach the spawn cells, and combos that happen to be earned do not lift
// the level above the one measured.
std::function<void()> KeepFieldOpen(Game& game, std::int16_t level, int clearBelowRow) {
    return [&game, level, clearBelowRow] {
        GameState state = game.State();
        if (state.GameOver) return;
        bool high = false;
        for (const auto& column : state.Grid) {
            for (int y = 0; y < clearBelowRow; ++y) high = high || column[static_cast<std::size_t>(y)] > 0;
        }
        if (high) {
            for (auto& column : state.Grid) column.fill(0);
        }
        if (state.CurrentLevel > level) {
            state.CurrentLevel = level;
            state.ComboCount = 0;
        }
        game.SetUpPosition(state);
    };
}

// The game ends at its next step.
void EndAtNextStep(Game& game) {
    GameState ended = game.State();
    ended.GameOver = True;
    game.SetUpPosition(ended);
}

struct Rig {
    MainWindow& window;
    MeasuringHost& host;
    QAction& newGame;
    BufferedSurface& field;
};

struct TimedGame {
    CpuUse cpu;
    std::vector<double> latenessMs;
    double pumpsPerSecond = 0;
    std::int16_t levelAtEnd = -1;
};

// The title screen with its music, before any game: what the program costs while nobody plays.
CpuUse TimeTitleScreen() {
    CpuReading start;
    CpuUse use;
    QEventLoop loop;
    QTimer::singleShot(kTitleWarmUpMs, Qt::PreciseTimer, &loop, [&] { start = ReadCpu(); });
    QTimer::singleShot(kTitleWarmUpMs + kTitleMeasureMs, Qt::PreciseTimer, &loop, [&] {
        use = CpuBetween(start, ReadCpu());
        loop.quit();
    });
    loop.exec();
    return use;
}

// Sets a level as if the game had earned it; runs inside the new game's first pump.
void StartAtLevel(Rig& rig, std::int16_t level) {
    if (level == 0) return;
    GameState state = rig.window.CurrentGame().State();
    state.CurrentLevel = level;
    state.ComboCount = 181;
    state.Score = 5430;
    rig.window.CurrentGame().SetUpPosition(state);
    rig.window.Panel().ShowCounters(state.CurrentLevel, state.ComboCount, state.Score);
}

// One game at the given level: after the warm-up, measures for measureMs, then lets the game end.
TimedGame PlayTimedGame(Rig& rig, std::int16_t level, int warmUpMs, int measureMs) {
    Game& game = rig.window.CurrentGame();
    TimedGame result;
    CpuReading start;
    std::size_t firstLate = 0;
    std::size_t firstPump = 0;
    bool measured = false;
    // Owns every timer of this game, so none can fire in the next one.
    QObject scope;
    QTimer::singleShot(0, &scope, [&] { StartAtLevel(rig, level); });
    QTimer::singleShot(warmUpMs, Qt::PreciseTimer, &scope, [&] {
        firstLate = rig.host.LatenessMs().size();
        firstPump = rig.host.PumpCount();
        start = ReadCpu();
    });
    QTimer::singleShot(warmUpMs + measureMs, Qt::PreciseTimer, &scope, [&] {
        const CpuReading end = ReadCpu();
        result.cpu = CpuBetween(start, end);
        const auto& late = rig.host.LatenessMs();
        result.latenessMs.assign(late.begin() + static_cast<std::ptrdiff_t>(firstLate), late.end());
        result.pumpsPerSecond = static_cast<double>(rig.host.PumpCount() - firstPump) / result.cpu.wallSeconds;
        result.levelAtEnd = game.State().CurrentLevel;
        measured = true;
        EndAtNextStep(game);
    });
    rig.host.onPump = KeepFieldOpen(game, level, kRows / 2);
    rig.newGame.trigger();
    rig.host.onPump = nullptr;
    if (!measured) Fail("the game ended before the measurement did");
    return result;
}

// Watches the field's key presses, so only a paint after the key counts as its redraw.
class KeyWatcher : public QObject {
public:
    bool delivered = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) delivered = true;
        return QObject::eventFilter(watched, event);
    }
};

struct KeyFigures {
    std::vector<double> latencyMs;
    int withoutRedraw = 0;
};

// Sends Left and Right in turn to the field of a running level-0 game and times each until the
// field has painted the moved piece.
KeyFigures TimeKeys(Rig& rig) {
    Game& game = rig.window.CurrentGame();
    KeyFigures figures;
    QObject scope;
    KeyWatcher watcher;
    rig.field.installEventFilter(&watcher);
    std::mt19937 random(12345);
    std::optional<Clock::time_point> sentAt;
    int sent = 0;
    bool finished = false;

    std::function<void()> sendKey;
    auto next = [&] {
        sentAt.reset();
        if (sent >= kKeyCount) {
            finished = true;
            EndAtNextStep(game);
            return;
        }
        // Irregular gaps, so the keys do not keep the same phase against the steps.
        QTimer::singleShot(std::uniform_int_distribution<int>(30, 70)(random), Qt::PreciseTimer, &scope, sendKey);
    };
    sendKey = [&] {
        const int number = ++sent;
        watcher.delivered = false;
        sentAt = Clock::now();
        QCoreApplication::postEvent(
            &rig.field,
            new QKeyEvent(QEvent::KeyPress, number % 2 != 0 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier));
        // A key that moves nothing (the piece blocked, gems being cleared) draws nothing.
        QTimer::singleShot(kKeyTimeoutMs, &scope, [&, number] {
            if (sent != number || !sentAt) return;
            ++figures.withoutRedraw;
            next();
        });
    };
    QObject::connect(&rig.field, &BufferedSurface::painted, &scope, [&] {
        if (!sentAt || !watcher.delivered) return;
        figures.latencyMs.push_back(MsBetween(*sentAt, Clock::now()));
        next();
    });
    QTimer::singleShot(kKeyWarmUpMs, &scope, sendKey);
    rig.host.onPump = KeepFieldOpen(game, 0, kRows);
    rig.newGame.trigger();
    rig.host.onPump = nullptr;
    rig.field.removeEventFilter(&watcher);
    if (!finished) Fail("the game ended before all keys were sent");
    return figures;
}

// From PlayEffect until the buffer holding the effect's start has been mixed, plus that buffer's
// own length: the device plays it after the one it is playing. Music goes on meanwhile.
std::vector<double> TimeEffects(SoundControls& audio, const EffectVoice& effects, double bufferMs) {
    std::vector<double> latencyMs;
    for (int i = 0; i < kEffectCount; ++i) {
        const auto sentAt = Clock::now();
        audio.PlayEffect(Effect::Click);
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
        const auto mixed = effects.LastBegun();
        if (mixed < sentAt) continue;
        latencyMs.push_back(MsBetween(sentAt, mixed) + bufferMs);
    }
    return latencyMs;
}

// An idle pad in SDL's standard layout, as SDL's virtual joystick; gone again when destroyed.
class IdlePad {
public:
    IdlePad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Benchmark pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) Fail("no virtual pad");
        joystick_ = SDL_JoystickOpen(index);
        if (joystick_ == nullptr) Fail("the virtual pad does not open");
    }
    ~IdlePad() {
        SDL_JoystickClose(joystick_);
        for (int index = SDL_NumJoysticks() - 1; index >= 0; --index) {
            if (SDL_JoystickIsVirtual(index)) SDL_JoystickDetachVirtual(index);
        }
    }
    // As a hand would: SDL sees it at its next look at the devices.
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    IdlePad(const IdlePad&) = delete;
    IdlePad& operator=(const IdlePad&) = delete;

private:
    SDL_Joystick* joystick_ = nullptr;
};

// The first press after the pad has lain idle for longer than the pads count it in use, from the
// button going down to its key reaching the window's thread. The idle spans differ by a few
// milliseconds so that the presses fall all over the pads' cycle of looks.
std::vector<double> TimeFirstPresses(SdlPads& pads, IdlePad& pad) {
    std::vector<double> latencyMs;
    std::optional<Clock::time_point> pressedAt;
    QEventLoop* awaitingKey = nullptr;
    pads.onKey = [&](PadKey) {
        if (pressedAt) latencyMs.push_back(MsBetween(*pressedAt, Clock::now()));
        pressedAt.reset();
        if (awaitingKey != nullptr) awaitingKey->quit();
    };
    // A loop of its own each time: its timer dies with it and cannot cut the next wait short.
    const auto runFor = [&awaitingKey](int ms, bool untilKey) {
        QEventLoop loop;
        awaitingKey = untilKey ? &loop : nullptr;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        awaitingKey = nullptr;
    };
    std::mt19937 random(7);
    for (int i = 0; i < kFirstPressCount; ++i) {
        runFor(kFirstPressIdleMs + std::uniform_int_distribution<int>(0, 100)(random), false);
        pressedAt = Clock::now();
        pad.Button(SDL_CONTROLLER_BUTTON_A, true);
        runFor(kKeyTimeoutMs, true);
        pressedAt.reset();
        pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    }
    pads.onKey = nullptr;
    return latencyMs;
}

// Runs the event loop until the pads have found as many as expected; they look once a second.
void WaitForPads(const SdlPads& pads, int attached) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (pads.Attached() == attached) loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    if (pads.Attached() != attached) Fail("the pads never saw the virtual pad come or go");
}

struct Row {
    std::string figure;
    std::string value;
    std::string note;
};

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void AddCpuRows(std::vector<Row>& rows, const std::string& game, const TimedGame& timed) {
    const std::string over =
        Format("over %.1f s", timed.cpu.wallSeconds) + ", level " + std::to_string(timed.levelAtEnd);
    rows.push_back({"CPU, " + game + " (getrusage)", Format("%.3f %% of a core", timed.cpu.rusagePercent), over});
    rows.push_back(
        {"CPU, " + game + " (process CPU clock)", Format("%.3f %% of a core", timed.cpu.cpuClockPercent), over});
    rows.push_back({"CPU, " + game + " (/proc/self/stat)", Format("%.3f %% of a core", timed.cpu.procStatPercent),
                    "clock-tick resolution"});
    rows.push_back({"context switches, " + game, Format("%.1f per s", timed.cpu.switchesPerSecond), ""});
    rows.push_back({"event pumps, " + game, Format("%.1f per s", timed.pumpsPerSecond), ""});
}

void AddSpreadRows(std::vector<Row>& rows, const std::string& what, const std::vector<double>& ms,
                   const std::string& note) {
    rows.push_back({what + ", median", Format("%.3f ms", Percentile(ms, 50)), note});
    rows.push_back({what + ", p99", Format("%.3f ms", Percentile(ms, 99)), note});
    rows.push_back({what + ", max", Format("%.3f ms", Percentile(ms, 100)), note});
}

void PrintTable(const std::vector<Row>& rows) {
    std::size_t figureWidth = 6;
    std::size_t valueWidth = 5;
    for (const Row& row : rows) {
        figureWidth = std::max(figureWidth, row.figure.size());
        valueWidth = std::max(valueWidth, row.value.size());
    }
    const auto print = [&](const std::string& figure, const std::string& value, const std::string& note) {
        std::printf("%-*s  %*s  %s\n", static_cast<int>(figureWidth), figure.c_str(), static_cast<int>(valueWidth),
                    value.c_str(), note.c_str());
    };
    print("figure", "value", "note");
    print(std::string(figureWidth, '-'), std::string(valueWidth, '-'), "----");
    for (const Row& row : rows) print(row.figure, row.value, row.note);
}

int Run(int argc, char** argv, Clock::time_point programStart) {
    QApplication app(argc, argv);
    RunTables tables;
    QtHost qtHost;
    MeasuringHost host(qtHost);
    // As in the game; ended later for the run without pads.
    std::optional<SdlPads> pads(std::in_place, qtHost);
    // The build's audio folder: the program lies one folder deeper than the game's.
    SoundStreams::Settings sound;
    const std::string audioFolder =
        QFile::encodeName(FindAudioFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/..")))
            .toStdString();
    SdlSound audio(audioFolder, sound);
    MainWindow window(host, audio.Controls(), tables);
    auto* field = window.findChild<BufferedSurface*>(QStringLiteral("picGrid"));
    auto* newGame = window.findChild<QAction*>(QStringLiteral("mnuNewGame"));
    if (field == nullptr || newGame == nullptr) Fail("the main window has no picGrid or mnuNewGame");

    // Start-up: until the field first reaches the screen.
    std::optional<Clock::time_point> firstPaint;
    {
        QEventLoop loop;
        const auto connection = QObject::connect(field, &BufferedSurface::painted, &loop, [&] {
            if (!firstPaint) firstPaint = Clock::now();
            loop.quit();
        });
        window.show();
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (!firstPaint) loop.exec();
        QObject::disconnect(connection);
    }
    if (!firstPaint) Fail("the field was never painted");

    if (!audio.Output().WaitUntilOpen()) Fail("no sound device: try SDL_AUDIODRIVER=dummy");
    const auto startUpDone = Clock::now();
    Rig rig{window, host, *newGame, *field};
    const CpuUse title = TimeTitleScreen();
    const TimedGame level0NoPad = PlayTimedGame(rig, 0, kLevel0WarmUpMs, kLevel0MeasureMs);
    TimedGame level0IdlePad;
    std::vector<double> firstPresses;
    {
        IdlePad pad;
        WaitForPads(*pads, 1);
        level0IdlePad = PlayTimedGame(rig, 0, kLevel0WarmUpMs, kLevel0MeasureMs);
        firstPresses = TimeFirstPresses(*pads, pad);
    }
    WaitForPads(*pads, 0);
    pads.reset();
    const TimedGame level0 = PlayTimedGame(rig, 0, kLevel0WarmUpMs, kLevel0MeasureMs);
    const TimedGame level18 = PlayTimedGame(rig, 18, kLevel18WarmUpMs, kLevel18MeasureMs);
    const KeyFigures keys = TimeKeys(rig);
    const std::vector<double> effects =
        TimeEffects(audio.Controls(), audio.Output().Effects(),
                    1000.0 * audio.Output().BufferFrames() / audio.Output().SampleRate());
    const Memory memory = ReadMemory();

    std::vector<Row> rows;
    const double startUpMs = MsBetween(programStart, *firstPaint);
    rows.push_back({"start-up, main() to first painted field", Format("%.1f ms", startUpMs), ""});
    rows.push_back({"start-up, main() to sound device open", Format("%.1f ms", MsBetween(programStart, startUpDone)),
                    "off the GUI thread"});
    rows.push_back({"CPU, title screen (getrusage)", Format("%.3f %% of a core", title.rusagePercent),
                    Format("over %.1f s, no game", title.wallSeconds)});
    AddCpuRows(rows, "level-0 game", level0);
    AddCpuRows(rows, "level-0 game, no pad attached", level0NoPad);
    AddCpuRows(rows, "level-0 game, idle pad attached", level0IdlePad);
    AddSpreadRows(rows, "step lateness, level 0", level0.latenessMs,
                  std::to_string(level0.latenessMs.size()) + " waits");
    AddCpuRows(rows, "level-18 game", level18);
    AddSpreadRows(rows, "step lateness, level 18", level18.latenessMs,
                  std::to_string(level18.latenessMs.size()) + " waits");
    std::vector<double> allWaits = level0.latenessMs;
    allWaits.insert(allWaits.end(), level18.latenessMs.begin(), level18.latenessMs.end());
    // A few dozen level-0 steps make their own p99 simply the maximum; the bar is judged on all.
    const double allP99 = Percentile(allWaits, 99);
    rows.push_back(
        {"step lateness, both games, p99", Format("%.3f ms", allP99), std::to_string(allWaits.size()) + " waits"});
    AddSpreadRows(
        rows, "key to redrawn field", keys.latencyMs,
        std::to_string(keys.latencyMs.size()) + " keys, " + std::to_string(keys.withoutRedraw) + " drew nothing");
    AddSpreadRows(rows, "pad press after idle to its key", firstPresses,
                  std::to_string(firstPresses.size()) + " of " + std::to_string(kFirstPressCount) +
                      " presses, each after over 3 s idle");
    AddSpreadRows(rows, "PlayEffect to output", effects,
                  std::to_string(effects.size()) + " of " + std::to_string(kEffectCount) + " effects mixed, music on");
    rows.push_back(
        {"resident memory at end (VmRSS)", Format("%.1f MiB", static_cast<double>(memory.residentKb) / 1024), ""});
    rows.push_back(
        {"peak resident memory (VmHWM)", Format("%.1f MiB", static_cast<double>(memory.peakResidentKb) / 1024), ""});

    const bool rendered = QFile::exists(QString::fromStdString(audioFolder + "/music/track00.flac"));
    std::printf(
        "Lumivorne window benchmark: Qt %s, platform %s, pixel ratio %.2f, sound driver %s (%d Hz, %d-frame buffers), "
        "music %s, run %.1f s\n\n",
        qVersion(), qPrintable(QGuiApplication::platformName()), qApp->devicePixelRatio(), SDL_GetCurrentAudioDriver(),
        audio.Output().SampleRate(), audio.Output().BufferFrames(),
        rendered ? "rendered (FLAC)" : "synthesized live (no renderings)",
        std::chrono::duration<double>(Clock::now() - programStart).count());
    PrintTable(rows);

    const double cpu = level0.cpu.rusagePercent;
    const bool met = cpu < kCpuBarPercent && allP99 <= kLatenessBarMs;
    std::printf(
        "\nbar %s: level-0 CPU %.3f %% of a core (must be under %.0f %%), step lateness p99 %.3f ms over both games "
        "(must be at most %.0f ms)\n",
        met ? "MET" : "NOT MET", cpu, kCpuBarPercent, allP99, kLatenessBarMs);
    const double noPadCpu = level0NoPad.cpu.rusagePercent - cpu;
    const double noPadWakes = level0NoPad.pumpsPerSecond - level0.pumpsPerSecond;
    const double idlePadCpu = level0IdlePad.cpu.rusagePercent - cpu;
    const double firstPressMs = firstPresses.size() == kFirstPressCount ? Percentile(firstPresses, 100) : kKeyTimeoutMs;
    const bool padMet = noPadCpu <= kNoPadCpuBudgetPercent && noPadWakes <= kNoPadWakeBudgetPerSecond &&
                        idlePadCpu <= kIdlePadCpuBudgetPercent && firstPressMs <= kFirstPressGoalMs;
    std::printf(
        "gamepad budget %s: no pad attached %+.3f %% of a core (at most %+.2f %%) and %+.1f pumps per s (at most "
        "%+.0f), "
        "idle pad attached %+.3f %% (at most %+.2f %%), %+.1f pumps per s, first press after idle %.1f ms (at most "
        "%.0f ms)\n",
        padMet ? "MET" : "NOT MET", noPadCpu, kNoPadCpuBudgetPercent, noPadWakes, kNoPadWakeBudgetPerSecond, idlePadCpu,
        kIdlePadCpuBudgetPercent, level0IdlePad.pumpsPerSecond - level0.pumpsPerSecond, firstPressMs,
        kFirstPressGoalMs);
    const double memoryMiB = static_cast<double>(memory.peakResidentKb) / 1024;
    const double effectMs = Percentile(effects, 100);
    const bool soundMet = cpu <= kSoundCpuGoalPercent && title.rusagePercent <= kSoundCpuGoalPercent &&
                          memoryMiB <= kMemoryGoalMiB && startUpMs <= kStartUpGoalMs &&
                          effects.size() == kEffectCount && effectMs <= kEffectGoalMs;
    std::printf(
        "sound goals %s: level-0 CPU %.3f %%, title screen %.3f %% (each at most %.1f %%), peak memory %.1f MiB (at "
        "most %.0f MiB), start-up %.1f ms "
        "(at most %.0f ms), slowest effect %.1f ms (at most %.0f ms)\n",
        soundMet ? "MET" : "NOT MET", cpu, title.rusagePercent, kSoundCpuGoalPercent, memoryMiB, kMemoryGoalMiB,
        startUpMs, kStartUpGoalMs, effectMs, kEffectGoalMs);
    return met && soundMet && padMet ? 0 : 2;
}

}  // namespace
}  // namespace lumivorne::bench

int main(int argc, char** argv) {
    const auto programStart = std::chrono::steady_clock::now();
    return lumivorne::bench::Run(argc, argv, programStart);
}
