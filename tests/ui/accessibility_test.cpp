// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows, read in-process through QAccessible as an
// assistive technology would read it, in each language the game ships.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "support/game_position.h"
#include "ui/translations.h"
#include "ui/window_rig.h"
#include "ui/windows/about_window.h"
#include "ui/windows/controls_window.h"
#include "ui/windows/highscores_window.h"
#include "ui/windows/how_to_play_window.h"
#include "ui/windows/new_highscore_dialog.h"
#include "ui/windows/speed_levels_window.h"

namespace lumivorne {
namespace {

using testing::ScopedLocale;
using testing::WindowRig;

// Checks what Qt's accessibility layer reports for the main window and for each secondary window,
// in every row of kLanguages. ScopedLanguage sets each row's default locale and loads the build's
// translations; Walk and ExpectReadable go through each interface tree and require roles and
// names. The tests then schedule keys and reads on the rig's host, play with F2, and compare names
// and descriptions with translated texts. Listener installs its own accessibility update handler
// to collect the events a screen reader would receive; the last test needs X and an accessibility
// bus for it.
struct Language {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    // What the game's translation in this language makes of two texts of the panel.
    const char* field;
    const char* score1230;
};
// The looping tests check English with US digit grouping and German with German grouping, so 1230
// reads as 1,230 or 1.230.
const Language kLanguages[] = {
    {"English", QLocale::English, QLocale::UnitedStates, "Play field", "Score: 1,230"},
    {"German", QLocale::German, QLocale::Germany, "Spielfeld", "Punkte: 1.230"},
};

// The panel's texts in the language of the row, as a translator wrote them (English without one).
QString PanelText(const char* english) { return QCoreApplication::translate("lumivorne::PlayPanel", english); }

QString Name(QAccessibleInterface* part) { return part->text(QAccessible::Name); }
QString Description(QAccessibleInterface* part) { return part->text(QAccessible::Description); }

// Readable in a failure.
std::string Text(const QString& text) { return text.toStdString(); }

// A missing interface records a failure naming the widget, but the test goes on with what was
// returned.
QAccessibleInterface* Reading(QWidget* widget) {
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(part, nullptr) << widget->objectName().toStdString();
    return part;
}

// Every interface below a window's, the window's first.
void Walk(QAccessibleInterface* part, const std::function<void(QAccessibleInterface*)>& visit) {
    // Depth first: a part is visited before its children, and children reported as null are
    // skipped.
    visit(part);
    for (int i = 0; i < part->childCount(); ++i) {
        if (QAccessibleInterface* child = part->child(i)) Walk(child, visit);
    }
}

bool WorkedByThePlayer(QAccessibleInterface* part) {
    static const std::set<QAccessible::Role> roles{
        QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton,
        QAccessible::ComboBox,   QAccessible::EditableText, QAccessible::SpinBox,
        QAccessible::Slider,     QAccessible::MenuItem,     QAccessible::Link};
    // A part counts as worked by the player when its role is one of these, or when its widget can
    // take focus whatever its role.
    if (roles.count(part->role()) != 0) return true;
    auto* widget = qobject_cast<QWidget*>(part->object());
    return widget != nullptr && widget->focusPolicy() != Qt::NoFocus;
}

// A label that shows nothing (an empty score of the list) has nothing to read either.
bool ShowsNothing(QAccessibleInterface* part) {
    auto* label = qobject_cast<QLabel*>(part->object());
    // Only an empty QLabel with no picture is exempt; every other part still has to be named.
    return label != nullptr && label->text().isEmpty() && label->pixmap().isNull();
}

// Every control has a name and a role a screen reader knows; a widget that paints itself
// (no children, Qt's generic role) is a part a screen reader could not tell anything about.
void ExpectReadable(QWidget* window) {
    Walk(Reading(window), [window](QAccessibleInterface* part) {
        // The failure location names the window and the part's object name and class, or a
        // question mark for an interface with no object.
        const std::string where = window->objectName().toStdString() + " / " +
                                  (part->object() ? part->object()->objectName().toStdString() + " (" +
                                                        part->object()->metaObject()->className() + ")"
                                                  : std::string("?"));
        const QAccessible::Role role = part->role();
        // A drop-down list's own list belongs to it, and the list is named as a whole.
        const bool inList = part->parent() != nullptr && part->parent()->role() == QAccessible::ComboBox;
        if (role == QAccessible::Separator || inList) return;
        // A leaf that reports the generic Client role, or no role at all, is taken as a widget
        // that paints itself.
        const bool painted = part->childCount() == 0 && (role == QAccessible::Client || role == QAccessible::NoRole);
        EXPECT_FALSE(painted) << where << ": painted without a role";
        // Parts that must carry a name: anything the player works, windows and dialogs, static
        // texts, graphics and the canvas.
        const bool mustBeNamed = WorkedByThePlayer(part) || role == QAccessible::Window ||
                                 role == QAccessible::Dialog || role == QAccessible::StaticText ||
                                 role == QAccessible::Graphic || role == QAccessible::Canvas;
        if (mustBeNamed && !ShowsNothing(part)) {
            EXPECT_FALSE(Name(part).trimmed().isEmpty()) << where << ": no name";
        }
    });
}

// The row's language for the default locale and the game's texts, from the translations the
// build made, as the program loads them.
class ScopedLanguage {
public:
    // Members are built in order, the locale first and the translation second, and destroyed in
    // reverse, so the translation goes while the row's locale is still set.
    explicit ScopedLanguage(const Language& language)
        : locale_(language.language, language.territory),
          translation_(QLocale(language.language, language.territory).uiLanguages(),
                       {QStringLiteral(LUMIVORNE_BUILD_TRANSLATIONS)}) {}

private:
    ScopedLocale locale_;
    GameTranslation translation_;
};

// Records what Qt tells a screen reader, as the platform would pass it on.
class Listener {
public:
    Listener() {
        // Events left by an earlier listener are dropped, so a test hears only its own.
        events().clear();
        // The handler is a plain function pointer, so the lambda cannot capture this and stores
        // into the static list instead; events with no object are ignored.
        previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->object() != nullptr) events().emplace_back(event->object(), event->type());
        });
    }
    // The handler that was there before is put back when the listener goes.
    ~Listener() { QAccessible::installUpdateHandler(previous_); }
    // Copies are deleted so the previous handler is restored only once.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool Heard(const QObject* object, QAccessible::Event type) const {
        for (const auto& [source, kind] : events()) {
            if (source == object && kind == type) return true;
        }
        return false;
    }
    void Forget() const { events().clear(); }

private:
    static std::vector<std::pair<const QObject*, QAccessible::Event>>& events() {
        static std::vector<std::pair<const QObject*, QAccessible::Event>> heard;
        return heard;
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST(Accessibility, EveryWindowNamesItsControlsAndPaintedParts) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        // The language lasts for one row; the rig and all of the row's windows are made while it
        // is in force.
        const ScopedLanguage inLanguage(language);
        WindowRig rig;
        // The main window is checked as a whole before the named parts below are checked one by
        // one.
        ExpectReadable(&rig.window);

        // Each named part of the panel, the role it must report, and whether it must also carry a
        // description.
        const struct {
            const char* name;
            QAccessible::Role role;
            bool described;
        } parts[] = {
            {"picGrid", QAccessible::Canvas, true},
            {"picNext", QAccessible::Graphic, true},
            {"lblLevel", QAccessible::StaticText, false},
            {"lblCombos", QAccessible::StaticText, false},
            {"lblScore", QAccessible::StaticText, false},
            {"shpNotice", QAccessible::StaticText, true},
            {"imgControls", QAccessible::Graphic, true},
            {"cmdHighscores", QAccessible::PushButton, true},
            {"cmdToggleCircles", QAccessible::PushButton, true},
        };
        for (const auto& expected : parts) {
            QAccessibleInterface* part = Reading(rig.Child(expected.name));
            EXPECT_EQ(part->role(), expected.role) << expected.name;
            EXPECT_FALSE(Name(part).isEmpty()) << expected.name;
            if (expected.described) {
                EXPECT_FALSE(Description(part).isEmpty()) << expected.name;
            }
        }
        // The field's name is compared with the row's literal rather than with a translate call,
        // so a translation that did not load fails here for German.
        EXPECT_EQ(Text(Name(Reading(rig.Child("picGrid")))), language.field);
        // At the start the score reads 0, the preview has no piece yet, and the field says no game
        // is running.
        EXPECT_EQ(Text(Name(Reading(rig.Child("lblScore")))), Text(PanelText("Score: %1").arg(QStringLiteral("0"))));
        EXPECT_EQ(Text(Description(Reading(rig.Child("picNext")))), Text(PanelText("No piece yet")));
        EXPECT_EQ(Text(Description(Reading(rig.Child("picGrid")))),
                  Text(PanelText("No game running. New Game (F2) starts one.")));

        // Each secondary window as it opens.
        HighscoreClaim claim{1, 500};
        // Each window is parented to the main window and deleted right after its check, so no two
        // are open at once.
        QWidget* const windows[] = {
            new AboutWindow(rig.audio, &rig.window),
            new HowToPlayWindow(&rig.window),
            new ControlsWindow(&rig.window),
            new HighscoresWindow(rig.tables.HighscoreTable, rig.audio, &rig.window),
            new NewHighscoreDialog(rig.tables.HighscoreTable, rig.audio, claim, &rig.window),
            new SpeedLevelsWindow(rig.tables.Speeds, &rig.window),
        };
        for (QWidget* window : windows) {
            window->show();
            ExpectReadable(window);
            delete window;
        }
    }
}

TEST(Accessibility, TheCountersTheNoticeAndTheFieldReadWhatTheyShow) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const ScopedLanguage inLanguage(language);
        WindowRig rig;
        QWidget* field = rig.Child("picGrid");
        auto read = [](QWidget* widget) { return Name(Reading(widget)); };
        const QString purple = QCoreApplication::translate("lumivorne::GemName", "purple");

        // A purple piece lands in a column of three: one combo, 30 points onto 1,200.
        rig.SetPiece(4);
        // A score of 1200 set at time 0, plus the 30 points of one combo, makes the 1230 that the
        // row's literal formats.
        rig.host.At(0, [&rig] {
            testing::ChangePosition(rig.window.CurrentGame(), [](GameState& state) { state.Score = 1200; });
        });
        QString falling, fallingLeft, counters[3], noticeWhilePlaying, paused, pausedField;
        // The field reads as drawn: the purple piece shows from its first move.
        rig.At(6, Qt::Key_Left);
        rig.host.At(7, [&] { fallingLeft = Description(Reading(field)); });
        rig.At(8, Qt::Key_Right);
        rig.host.At(9, [&] { falling = Description(Reading(field)); });
        rig.At(10, Qt::Key_End);
        // The counters and the notice are read at 900, after End at 10 and before the pause at
        // 1000.
        rig.host.At(900, [&] {
            counters[0] = read(rig.Child("lblLevel"));
            counters[1] = read(rig.Child("lblCombos"));
            counters[2] = read(rig.Child("lblScore"));
            noticeWhilePlaying = read(rig.Child("shpNotice"));
        });
        rig.At(1000, Qt::Key_P);
        // The paused readings are taken ten milliseconds after P; the window is then closed.
        rig.host.At(1010, [&] {
            paused = read(rig.Child("shpNotice"));
            pausedField = Description(Reading(field));
            rig.window.close();
        });
        // The strings compared below are filled in by the events scheduled above.
        rig.PlayWithF2();

        // The field's description is the running state and the piece sentence joined by one space,
        // filled with three colour names, then the column and the column count.
        const QString column = PanelText("Game running.") + u' ' +
                               PanelText("Falling piece from top to bottom: %1, %2, %3; column %4 of %5.");
        EXPECT_EQ(Text(falling), Text(column.arg(purple, purple, purple).arg(3).arg(6)));
        EXPECT_EQ(Text(fallingLeft), Text(column.arg(purple, purple, purple).arg(2).arg(6)));
        EXPECT_EQ(Text(counters[0]), Text(PanelText("Level: %1").arg(QStringLiteral("0"))));
        EXPECT_EQ(Text(counters[1]), Text(PanelText("Combos: %1").arg(QStringLiteral("1"))));
        // The score is compared with the row's literal, which checks the locale's digit grouping
        // as well as the translation.
        EXPECT_EQ(Text(counters[2]), language.score1230);
        EXPECT_EQ(Text(noticeWhilePlaying), Text(PanelText("Notice")));
        // While the game is paused, the notice reads the same text that the paused label shows.
        EXPECT_EQ(Text(paused), Text(rig.Label("lblPaused")->text()));
        EXPECT_EQ(Text(pausedField), Text(PanelText("Game paused. P resumes it.")));
    }
}

TEST(Accessibility, TheFieldAndTheNoticeTellTheEndOfAGame) {
    WindowRig rig;
    // The first piece rests on a gem that leaves no room for the next.
    rig.host.At(0, [&rig] {
        testing::ChangePosition(rig.window.CurrentGame(), [](GameState& state) {
            for (Block& gem : state.CurrentPiece) gem.Colour = 2;
            state.Grid[2][3] = 1;
        });
    });
    rig.PlayWithF2();
    // Game over must hold before the texts are compared; otherwise they would be read from a
    // running game.
    ASSERT_TRUE(rig.window.CurrentGame().State().GameOver);
    // The notice reads the game-over label's own text, and the field tells how to start another
    // game.
    EXPECT_EQ(Text(Name(Reading(rig.Child("shpNotice")))), Text(rig.Label("lblGameover")->text()));
    EXPECT_EQ(Text(Description(Reading(rig.Child("picGrid")))),
              Text(PanelText("Game over. New Game (F2) starts another.")));
}

TEST(Accessibility, TheHowToPlayPicturesSayWhereTheirGemsLie) {
    // The expected descriptions are English literals, not the result of a translate call.
    const struct {
        const char* name;
        const char* description;
    } pictures[] = {
        {"Picture1",
         "Top row: orange, orange, green. Middle row: yellow, green, red. Bottom row: purple, purple, purple."},
        {"Picture2",
         "Top row: orange, empty, yellow. Middle row: orange, yellow, green. Bottom row: yellow, orange, red."},
    };
    WindowRig rig;
    HowToPlayWindow window(&rig.window);
    for (const auto& picture : pictures) {
        // Each picture is found by object name, and a missing one stops the test.
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(picture.name));
        ASSERT_NE(label, nullptr) << picture.name;
        EXPECT_EQ(Text(Description(Reading(label))), picture.description) << picture.name;
    }
}

TEST(Accessibility, TheHighscoresReadRowByRowFromTheBest) {
    // English is set so the best score reads 1,230.
    const ScopedLocale english(QLocale::English, QLocale::UnitedStates);
    WindowRig rig;
    rig.tables.HighscoreTable.StoreHighscore("Ada", HighscoreClaim{1, 1230});
    // A name reads as typed, never as markup.
    rig.tables.HighscoreTable.StoreHighscore("<b>Bo</b>", HighscoreClaim{2, 900});
    HighscoresWindow list(rig.tables.HighscoreTable, rig.audio, &rig.window);
    list.show();

    QList<QAccessibleInterface*> rows;
    // Row labels must be covered by their row's reading and never appear as parts of their own;
    // the rows are the list items, in tree order.
    Walk(Reading(&list), [&rows](QAccessibleInterface* part) {
        // Each label of the list is read once, in its row.
        const QString name = part->object() != nullptr ? part->object()->objectName() : QString();
        for (const char* label : {"lblPosition(", "lblNames(", "lblScore("})
            EXPECT_FALSE(name.startsWith(QLatin1String(label))) << Text(name) << " read outside its row";
        if (part->role() == QAccessible::ListItem) rows.append(part);
    });
    // Every rank has a row, used or not, and the last reading checked is of an empty row.
    ASSERT_EQ(rows.size(), HighscoreTable::kRanks);
    const struct {
        int row;
        const char* reading;
    } readings[] = {{0, "1. Ada, 1,230"}, {1, "2. <b>Bo</b>, 900"}, {9, "10. empty"}};
    // A row reads as rank, name and score with the locale's grouping, or as rank and empty.
    for (const auto& expected : readings) EXPECT_EQ(Text(Name(rows.at(expected.row))), expected.reading);

    // The best row has the keys as the list opens; the arrows step through the rows, and Tab
    // through them on to the buttons.
    QList<QObject*> stops;
    // The focus stops are each row's widget in rank order, then the reset button.
    for (QAccessibleInterface* row : rows) stops.append(row->object());
    stops.append(list.findChild<QPushButton*>(QStringLiteral("cmdReset")));
    EXPECT_EQ(list.focusWidget(), stops.at(0));
    // Up at the first row and Down at the last row leave focus where it is; Tab moves on to the
    // next stop in the list above.
    const struct {
        int from;
        Qt::Key key;
        int to;
    } steps[] = {{0, Qt::Key_Up, 0},  {0, Qt::Key_Down, 1}, {1, Qt::Key_Up, 0},
                 {0, Qt::Key_Tab, 1}, {9, Qt::Key_Down, 9}, {9, Qt::Key_Tab, 10}};
    for (const auto& step : steps) {
        auto* from = static_cast<QWidget*>(stops.at(step.from));
        // Each step starts from focus set on its own stop, so the steps do not depend on one
        // another.
        from->setFocus();
        QTest::keyClick(from, step.key);
        EXPECT_EQ(list.focusWidget(), stops.at(step.to)) << step.from << " then key " << step.key;
    }
}

TEST(Accessibility, TheNewHighscoreSaysTheScoreAndRankItIsFor) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const ScopedLanguage inLanguage(language);
        WindowRig rig;
        NewHighscoreDialog dialog(rig.tables.HighscoreTable, rig.audio, HighscoreClaim{3, 1230}, &rig.window);
        // The expected text is built with the row's default locale, so 1230 is grouped as the
        // dialog should group it, and rank 3 appears as a plain number.
        const QString expected = QCoreApplication::translate("lumivorne::NewHighscoreDialog",
                                                             "Your score of %1 takes place %2 in the highscores.")
                                     .arg(QLocale().toString(1230))
                                     .arg(3);
        EXPECT_EQ(Text(Description(Reading(&dialog))), Text(expected));
    }
}

// Orca passes over a dialog's label of fewer than three words: a short label that tells
// something reads in more, with what goes with it.
TEST(Accessibility, TheShortLabelsOfTheDialogsReadInWordsAScreenReaderKeeps) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const ScopedLanguage inLanguage(language);
        WindowRig rig;
        ControlsWindow controls(&rig.window);
        NewHighscoreDialog congratulations(rig.tables.HighscoreTable, rig.audio, HighscoreClaim{3, 1230}, &rig.window);
        auto label = [](QWidget* window, const QString& name) { return window->findChild<QLabel*>(name); };
        // A label, and what its reading must hold besides its own text.
        std::vector<std::pair<QLabel*, QString>> labels{{label(&congratulations, QStringLiteral("lblTitle")), "3"}};
        const struct {
            const char* key;
            const char* action;
            int count;
        } keyLines[] = {{"lblKey(%1)", "lblAction(%1)", 7}, {"lblShortcut(%1)", "lblShortcutAction(%1)", 4}};
        // Seven key lines and four shortcut lines: each action label's reading must include the
        // text of its key label.
        for (const auto& line : keyLines) {
            for (int i = 0; i < line.count; ++i) {
                labels.emplace_back(label(&controls, QString::fromLatin1(line.action).arg(i)),
                                    label(&controls, QString::fromLatin1(line.key).arg(i))->text());
            }
        }
        for (const auto& [shown, with] : labels) {
            ASSERT_NE(shown, nullptr);
            const QString reading = Name(Reading(shown));
            // Words are counted by splitting on runs of whitespace and leaving out empty pieces;
            // three is the least that passes.
            EXPECT_GE(reading.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size(), 3)
                << Text(reading);
            EXPECT_TRUE(reading.contains(with)) << Text(reading) << " without " << Text(with);
        }
    }
}

// Qt tells a screen reader only on a platform with an accessibility bus that one listens on:
// ctest runs this under X with the AT-SPI bus switched on.
TEST(AccessibilityEvents, AScreenReaderHearsWhenTheCountersTheNoticeAndThePiecesChange) {
    // Other platforms skip this test rather than fail it.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs X and an accessibility bus";
    WindowRig rig;
    // The listener is made before the wait, so events from the moment the bus connects are already
    // recorded.
    const Listener listener;
    // The wait allows up to five seconds for the bus, processing events in slices of 50 ms; if
    // accessibility is still inactive after that, the test fails.
    QDeadlineTimer connecting(5000);
    while (!QAccessible::isActive() && !connecting.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(QAccessible::isActive()) << "no accessibility bus";

    QWidget* field = rig.Child("picGrid");
    QWidget* notice = rig.Child("shpNotice");
    rig.SetPiece(4);
    rig.At(6, Qt::Key_Left);
    rig.host.At(7, [&] {
        EXPECT_TRUE(listener.Heard(field, QAccessible::DescriptionChanged)) << "the piece moved";
        // Forget after each check, so the next span of events is judged on its own.
        listener.Forget();
    });
    rig.At(10, Qt::Key_End);
    rig.host.At(900, [&] {
        for (const char* counter : {"lblCombos", "lblScore"})
            EXPECT_TRUE(listener.Heard(rig.Child(counter), QAccessible::NameChanged)) << counter;
        // One combo leaves the level at 0, so its label must not announce a change.
        EXPECT_FALSE(listener.Heard(rig.Child("lblLevel"), QAccessible::NameChanged)) << "the level stayed 0";
        // A new preview must be announced through its description.
        EXPECT_TRUE(listener.Heard(rig.Child("picNext"), QAccessible::DescriptionChanged));
        listener.Forget();
    });
    rig.At(1000, Qt::Key_P);
    rig.host.At(1010, [&] {
        EXPECT_TRUE(listener.Heard(notice, QAccessible::NameChanged));
        // Pausing must change both the notice's name and the field's description.
        EXPECT_TRUE(listener.Heard(field, QAccessible::DescriptionChanged));
        rig.window.close();
    });
    rig.PlayWithF2();
}

}  // namespace
}  // namespace lumivorne
