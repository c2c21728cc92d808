// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program under a monkey: random player input to the real window, its secondary
// windows and message boxes, with the program's rules checked after every event.
//
// LUMIVORNE_MONKEY_SEED replays a seed; LUMIVORNE_MONKEY_EVENTS sets the number of events, or
// LUMIVORNE_MONKEY_SECONDS the length of the run (the soak runs it for an hour). The game runs
// in real time, so a replayed seed takes the same choices but not always the same course.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "host/modal_loop.h"
#include "program.h"
#include "support/game_invariants.h"
#include "ui/main_window.h"

namespace lumivorne {
namespace {

const std::set<QString> kKnownWindows = {QStringLiteral("frmMain"),
                                         QStringLiteral("frmDialog"),
                                         QStringLiteral("frmHighscores"),
                                         QStringLiteral("frmAbout"),
                                         QStringLiteral("frmHowToPlay"),
                                         QStringLiteral("frmControls"),
                                         QStringLiteral("frmAdjustSpeedLevels")};

const char* const kMenuActions[] = {"mnuNewGame",           "mnuPause",     "mnuHighscores", "mnuMusicOn", "mnuSoundOn",
                                    "mnuAdjustSpeedLevels", "mnuHowToPlay", "mnuControls",   "mnuAbout",   "mnuDonate"};

const Qt::Key kGameKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_End,   Qt::Key_Space,
                             Qt::Key_Left, Qt::Key_Right, Qt::Key_End,  Qt::Key_Space, Qt::Key_P};
const Qt::Key kShortcuts[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F11, Qt::Key_F12, Qt::Key_Escape, Qt::Key_H};

// Players type anything: markup, other scripts, blanks, emoji.
QString OddName(std::mt19937& random) {
    static const QString kNames[] = {
        QStringLiteral("<b>x</b>"),
        QStringLiteral("&amp; <img src=x>"),
        QStringLiteral("Zoë Ångström-Ñúñez"),
        QStringLiteral("山田太郎"),
        QStringLiteral("שלום עולם"),
        QStringLiteral("مرحبا"),
        QStringLiteral("🎮👾💎"),
        QStringLiteral("   "),
        QStringLiteral("\t"),
        QStringLiteral(""),
        QStringLiteral("Ann"),
        QStringLiteral("a\u202Eb\u200Dc"),
    };
    const auto pick = std::uniform_int_distribution<int>(0, std::size(kNames))(random);
    if (pick == static_cast<int>(std::size(kNames))) return QString(10000, QChar(u'W'));
    return kNames[pick];
}

// Mostly small periods so games move quickly, and every kind of wrong value too.
QString OddSpeed(std::mt19937& random) {
    static const QString kOdd[] = {QStringLiteral(""),      QStringLiteral("abc"),   QStringLiteral("-5"),
                                   QStringLiteral("0"),     QStringLiteral("99999"), QStringLiteral("32768"),
                                   QStringLiteral("1,5"),   QStringLiteral("1.5"),   QStringLiteral("1e3"),
                                   QStringLiteral(" 60 "),  QStringLiteral("١٢٠"),   QStringLiteral("１２０"),
                                   QStringLiteral("1 000"), QStringLiteral("800")};
    if (std::uniform_int_distribution<int>(0, 2)(random) != 0) {
        return QString::number(std::uniform_int_distribution<int>(1, 40)(random));
    }
    return kOdd[std::uniform_int_distribution<std::size_t>(0, std::size(kOdd) - 1)(random)];
}

long FromEnvironment(const char* name, long fallback) {
    const char* set = std::getenv(name);
    return set != nullptr ? std::strtol(set, nullptr, 10) : fallback;
}

// Takes the donation page instead of a browser: the monkey answers Yes too.
class Browser : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void Open(const QUrl&) { ++opened; }
};

class Monkey {
public:
    Monkey(MainWindow& window, unsigned seed) : window_(window), random_(seed) {
        events_ = FromEnvironment("LUMIVORNE_MONKEY_EVENTS", 0);
        seconds_ = FromEnvironment("LUMIVORNE_MONKEY_SECONDS", 0);
        if (events_ == 0 && seconds_ == 0) events_ = 2000;
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Event(); });
    }

    void Start() {
        if (!QTest::qWaitForWindowActive(&window_)) Fail("the main window never became active");
        baselineObjects_ = ObjectCount();
        baselineTopLevels_ = QApplication::topLevelWidgets().size();
        clock_.start();
        timer_.start(0);
    }

    // What broke, or "" once the run ended cleanly.
    std::string Verdict() const {
        if (!failure_.empty()) return failure_;
        if (!finishing_) return "the program ended before the monkey closed it";
        if (framesAtEnd_ != 0) return "the program ended with frames still on the stack";
        return "";
    }
    long Count() const { return count_; }
    int GameOvers() const { return gameOvers_; }
    int Deepest() const { return deepest_; }
    QString Seen() const { return QStringList(seen_.begin(), seen_.end()).join(QStringLiteral(", ")); }
    qsizetype MostObjects() const { return mostObjects_; }
    qsizetype BaselineObjects() const { return baselineObjects_; }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Pick(0, 99) < percent; }

    // The main window's descendants and every top-level widget: what a leak would grow.
    qsizetype ObjectCount() const {
        return window_.findChildren<QObject*>().size() + QApplication::topLevelWidgets().size();
    }

    bool Done() const { return seconds_ > 0 ? clock_.elapsed() >= seconds_ * 1000 : count_ >= events_; }

    // Re-armed first, so that it keeps firing inside the loops this event may start.
    void Event() {
        if (finishing_) return;
        timer_.start(Pick(0, 9) == 0 ? Pick(0, 400) : Pick(0, 25));
        ++depth_;
        ++count_;
        NoteOpenWindows();
        Act();
        if (!finishing_) Check();
        if (!finishing_ && (Done() || !failure_.empty())) Finish();
        --depth_;
        // Every game and modal window ran inside one of our events, so once the outermost event
        // has returned after the close, the close has unwound them all. Not at aboutToQuit: Qt 6.8
        // emits it inside QCoreApplication::exit, with the stack still deep.
        if (finishing_ && depth_ == 0) framesAtEnd_ = window_.CurrentGame().GameFrameDepth() + ModalDepth();
    }

    void Finish() {
        finishing_ = true;
        timer_.stop();
        // As the player's close box does it.
        window_.windowHandle()->close();
    }

    void Fail(const std::string& what) {
        if (!failure_.empty()) return;
        const QWidget* modal = ModalWindow();
        failure_ = what + " after event " + std::to_string(count_) + " (" + doing_ + "; game frames " +
                   std::to_string(window_.CurrentGame().GameFrameDepth()) + ", modal windows " +
                   std::to_string(ModalDepth()) +
                   (modal != nullptr ? ", innermost " + modal->objectName().toStdString() : std::string()) + ")";
    }

    // For the summary: which windows the run had open.
    void NoteOpenWindows() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            seen_.insert(qobject_cast<QMessageBox*>(top) != nullptr ? QStringLiteral("message box")
                         : qobject_cast<QMenu*>(top) != nullptr     ? QStringLiteral("menu")
                                                                    : top->objectName());
        }
    }

    void Check() {
        const std::string broken = testing::Broken(window_.CurrentGame());
        if (!broken.empty()) return Fail(broken);
        // Each of our events nested inside another runs in a game frame, a clearing hold (a key
        // may land the piece) or a modal window.
        const Game& game = window_.CurrentGame();
        const int holds = game.State().Clearing != False ? 1 : 0;
        if (depth_ > game.GameFrameDepth() + holds + ModalDepth() + 1 || depth_ > 6) {
            return Fail("events nest " + std::to_string(depth_) + " deep");
        }
        if (QApplication::activeModalWidget() != nullptr) return Fail("a window uses Qt's application modality");
        int qtModal = 0;
        int open = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            ++open;
            const bool known = kKnownWindows.contains(top->objectName()) ||
                               qobject_cast<QMessageBox*>(top) != nullptr || qobject_cast<QMenu*>(top) != nullptr;
            if (!known)
                return Fail("an unknown window is open: " + top->objectName().toStdString() + " " +
                            top->metaObject()->className());
            if (top->windowModality() != Qt::NonModal) ++qtModal;
        }
        // Qt's modality would leave the main window's close box dead.
        if (qtModal > 0) return Fail("a window uses Qt's modality");
        const qsizetype objects = ObjectCount();
        deepest_ = std::max(deepest_, depth_);
        if (game.State().GameOver != False && !sawGameOver_) ++gameOvers_;
        sawGameOver_ = game.State().GameOver != False;
        mostObjects_ = std::max(mostObjects_, objects);
        // Each open window brings its own widgets; what stays after it closed is a leak.
        if (objects > baselineObjects_ + 200 * (open + 1)) return Fail("objects grew to " + std::to_string(objects));
        if (QApplication::topLevelWidgets().size() > baselineTopLevels_ + 40)
            return Fail("top-level widgets keep growing");
    }

    void Act() {
        if (QWidget* popup = QApplication::activePopupWidget()) return ActOnPopup(popup);
        if (QWidget* modal = ModalWindow()) {
            if (Chance(10)) return PokeTheMainWindow();
            if (modal->isVisible()) ActOnWindow(modal);
            return;
        }
        std::vector<QWidget*> modeless;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != &window_ && top->isVisible() && top->isEnabled()) modeless.push_back(top);
        }
        // Storms of New Game, and answers to the windows a game's end leaves open.
        if (storm_ > 0) {
            --storm_;
            return Trigger("mnuNewGame");
        }
        if (!modeless.empty() && Chance(25 + 10 * static_cast<int>(modeless.size()))) {
            return ActOnWindow(modeless[static_cast<std::size_t>(Pick(0, static_cast<int>(modeless.size()) - 1))]);
        }
        ActOnMainWindow();
    }

    QWidget* Field() const { return window_.findChild<QWidget*>(QStringLiteral("picGrid")); }

    void ActOnMainWindow() {
        const int roll = Pick(0, 99);
        QPointer<QWidget> field = Field();
        Game& game = window_.CurrentGame();
        if (game.State().Paused != False && roll < 40) {
            doing_ = "resume";
            QTest::keyClick(field, Qt::Key_P);  // players mostly resume soon
        } else if (roll < 55) {
            doing_ = "game key";
            QTest::keyClick(field, kGameKeys[Pick(0, 9)]);
        } else if (roll < 62) {
            doing_ = "held game key";
            HoldKey(kGameKeys[Pick(0, 4)], Pick(2, 30));
        } else if (roll < 68) {
            doing_ = "any key";
            QTest::keyClick(field, static_cast<Qt::Key>(Pick(Qt::Key_Space, Qt::Key_Z)));
        } else if (roll < 74) {
            doing_ = "shortcut";
            QTest::keyClick(field, kShortcuts[Pick(0, static_cast<int>(std::size(kShortcuts)) - 1)]);
        } else if (roll < 76) {
            doing_ = "held F2";
            HoldKey(Qt::Key_F2, Pick(2, 40));
        } else if (roll < 78) {
            storm_ = Pick(3, 30);
        } else if (roll < 84 || game.State().GameOver != False || game.GameFrameDepth() == 0) {
            if (Chance(70) || game.GameFrameDepth() != 0) {
                Trigger(kMenuActions[Pick(0, static_cast<int>(std::size(kMenuActions)) - 1)]);
            } else {
                Trigger("mnuNewGame");
            }
        } else if (roll < 88) {
            Click("cmdHighscores");
        } else if (roll < 92) {
            Click("cmdToggleCircles");
        } else if (roll < 94) {
            Click("imgControls");
        } else if (roll < 97) {
            OpenMenu();
        }  // else the player only watches for a moment
    }

    // Keys and clicks on the main window while a modal window is open: it refuses them all, so
    // the game, the modal window and the main window's look stay as they were.
    void PokeTheMainWindow() {
        doing_ = "poke the main window";
        const QImage before = window_.grab().toImage();
        const GameState state = window_.CurrentGame().State();
        const QWidget* modal = ModalWindow();
        QPointer<QWidget> field = Field();
        QTest::keyClick(field, Chance(50) ? kGameKeys[Pick(0, 9)]
                                          : kShortcuts[Pick(0, static_cast<int>(std::size(kShortcuts)) - 1)]);
        if (QWidget* button = window_.findChild<QWidget*>(QStringLiteral("cmdHighscores"));
            Chance(50) && button != nullptr) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        const GameState& now = window_.CurrentGame().State();
        if (ModalWindow() != modal || now.CurrentPiece != state.CurrentPiece || now.Paused != state.Paused ||
            now.GameOver != state.GameOver) {
            return Fail("the main window took input while a modal window was open");
        }
        if (window_.grab().toImage() != before) Fail("the main window changed its look under a modal window");
    }

    // Menu commands are the player's only while the main window takes input.
    void Trigger(const char* name) {
        if (!TakesInput(&window_)) return;
        doing_ = name;
        if (QAction* action = window_.findChild<QAction*>(QString::fromLatin1(name))) action->trigger();
    }

    void Click(const char* name) {
        QWidget* widget = window_.findChild<QWidget*>(QString::fromLatin1(name));
        doing_ = name;
        if (widget != nullptr && TakesInput(widget)) QTest::mouseClick(widget, Qt::LeftButton);
    }

    // A key held down: one press, the system's repeats, one release.
    void HoldKey(Qt::Key key, int repeats) {
        QPointer<QWidget> field = Field();
        QTest::keyPress(field, key);
        for (int i = 0; i < repeats && field && !finishing_ && ModalWindow() == nullptr; ++i) {
            if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
                // Shortcuts are looked up only for presses from the system.
                QTest::keyPress(field, key);
            } else {
                QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(field, &repeat);
            }
        }
        if (field && !finishing_) QTest::keyRelease(field, key);
    }

    void OpenMenu() {
        if (!TakesInput(&window_)) return;
        QMenuBar* bar = window_.menuBar();
        const QList<QAction*> menus = bar->actions();
        QAction* menu = menus[Pick(0, static_cast<int>(menus.size()) - 1)];
        doing_ = "menu bar";
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
    }

    void ActOnPopup(QWidget* popup) {
        doing_ = "menu";
        if (Chance(40)) return QTest::keyClick(popup, Qt::Key_Escape);
        QTest::keyClick(popup, Qt::Key_Down);
        // Exit from the menu ends the run; the monkey ends it itself, at the end.
        const auto* menu = qobject_cast<QMenu*>(popup);
        const bool exit = menu != nullptr && menu->activeAction() != nullptr &&
                          menu->activeAction()->objectName() == QStringLiteral("mnuQuit");
        if (Chance(50) && !exit) QTest::keyClick(popup, Qt::Key_Return);
    }

    // A player's input to one window: its buttons, text boxes, list, keys and close box.
    void ActOnWindow(QWidget* window) {
        QPointer<QWidget> guard(window);
        doing_ = "in " + window->objectName().toStdString();
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            if (buttons.isEmpty() || Chance(10)) return QTest::keyClick(box, Qt::Key_Escape);
            return QTest::mouseClick(buttons[Pick(0, static_cast<int>(buttons.size()) - 1)], Qt::LeftButton);
        }
        const int roll = Pick(0, 99);
        const QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
        const QList<QComboBox*> lists = window->findChildren<QComboBox*>();
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled()) buttons.push_back(button);
        }
        if (roll < 35 && !edits.isEmpty()) {
            Type(edits[Pick(0, static_cast<int>(edits.size()) - 1)],
                 window->objectName() == QStringLiteral("frmAdjustSpeedLevels"));
        } else if (roll < 45 && !lists.isEmpty()) {
            QComboBox* list = lists[Pick(0, static_cast<int>(lists.size()) - 1)];
            QTest::keyClick(list, Chance(70) ? Qt::Key_Down : Qt::Key_Up);
        } else if (roll < 80 && !buttons.isEmpty()) {
            QTest::mouseClick(buttons[Pick(0, static_cast<int>(buttons.size()) - 1)], Qt::LeftButton);
        } else if (roll < 88) {
            QTest::mouseClick(window, Qt::LeftButton);
        } else if (roll < 94) {
            QTest::keyClick(window, Chance(50) ? Qt::Key_Escape : Qt::Key_Return);
        } else if (guard) {
            window->close();
        }
    }

    void Type(QLineEdit* edit, bool speed) {
        QPointer<QLineEdit> guard(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        const QString text = speed ? OddSpeed(random_) : OddName(random_);
        if (!guard) return;
        if (text.size() > 40) {
            // Nobody types ten thousand letters; they paste them.
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            QTest::keyClicks(edit, text);
        } else {
            // Accents, CJK, right-to-left text and emoji arrive from an input method.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(edit, &commit);
        }
        if (guard && Chance(50)) QTest::keyClick(edit, Qt::Key_Return);
    }

    MainWindow& window_;
    std::mt19937 random_;
    QTimer timer_;
    QElapsedTimer clock_;
    long events_ = 0;
    long seconds_ = 0;
    long count_ = 0;
    int depth_ = 0;
    int storm_ = 0;
    int framesAtEnd_ = -1;
    int deepest_ = 0;
    int gameOvers_ = 0;
    bool sawGameOver_ = false;
    bool finishing_ = false;
    qsizetype baselineObjects_ = 0;
    qsizetype baselineTopLevels_ = 0;
    qsizetype mostObjects_ = 0;
    std::string failure_;
    std::set<QString> seen_;
    // The last thing the monkey did, for the report of a failure.
    std::string doing_;
};

}  // namespace
}  // namespace lumivorne

int main(int argc, char** argv) {
    // The offscreen platform says this at every window the game raises or sizes.
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QStringLiteral("This plugin does not support"))) qtHandler(type, context, message);
    });
    const auto seed =
        static_cast<unsigned>(lumivorne::FromEnvironment("LUMIVORNE_MONKEY_SEED", std::random_device{}()));
    std::printf("monkey seed %u (LUMIVORNE_MONKEY_SEED=%u replays it)\n", seed, seed);
    std::fflush(stdout);
    lumivorne::Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    std::optional<lumivorne::Monkey> monkey;
    const int status = lumivorne::RunProgram(argc, argv, [&](lumivorne::MainWindow& window) {
        monkey.emplace(window, seed);
        monkey->Start();
    });
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The window is gone by now; only what the monkey recorded is read.
    const std::string verdict = monkey->Verdict();
    std::printf("%ld events, %d games over, events nested %d deep at most, objects %lld at start, at most %lld\n",
                monkey->Count(), monkey->GameOvers(), monkey->Deepest(),
                static_cast<long long>(monkey->BaselineObjects()), static_cast<long long>(monkey->MostObjects()));
    std::printf("windows seen: %s; donation page asked for %d times\n", qPrintable(monkey->Seen()), browser.opened);
    if (status != 0 || !verdict.empty()) {
        std::printf("FAILED with seed %u: %s (exit status %d)\n", seed, verdict.c_str(), status);
        return 1;
    }
    return 0;
}

#include "monkey.moc"
