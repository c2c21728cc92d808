// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language the game ships, laid out as the player sees it: each text fits
// its label or button, no control covers another, and access keys are unique. Run at 1x and,
// by ctest's ui_tests_hidpi, at 2x, where the fonts are measured on device pixels again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/art/artwork.h"
#include "ui/translations.h"
#include "ui/widgets/picture_button.h"
#include "ui/window_rig.h"
#include "ui/windows/about_window.h"
#include "ui/windows/controls_window.h"
#include "ui/windows/highscores_window.h"
#include "ui/windows/how_to_play_window.h"
#include "ui/windows/new_highscore_dialog.h"
#include "ui/windows/speed_levels_window.h"

namespace lumivorne {
namespace {

using testing::WhenModalOpens;
using testing::WindowRig;

// A text as it is drawn: "&&" shows one "&", a lone "&" underlines the next letter.
QString Shown(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

QString Name(const QWidget* widget) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    const QString name =
        widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text);
}

bool ShowsText(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr;
}

QString Size(QSize size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

// Where a label may draw its text.
QRect Room(const QLabel* label) {
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

// Where the letters of a label's text are, as the label lays it out in its room: the line box
// less the empty parts of it that no letter of this text reaches (a final full stop's advance,
// the room under the baseline of a text without descenders).
QRect TextInk(const QLabel* label) {
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect block = metrics.boundingRect(Room(label), flags, label->text());
    const QRect ink = metrics.tightBoundingRect(label->text());
    const bool oneLine = block.height() < 2 * metrics.lineSpacing();
    const int left = oneLine ? block.left() + std::max(0, ink.left()) : block.left();
    const int right = oneLine ? block.left() + std::min(block.width() - 1, ink.right()) : block.right();
    const int top = block.top() + metrics.ascent() + ink.top();
    const int bottom = block.top() + block.height() - metrics.descent() + ink.bottom();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// What a control covers of its parent: a label's text where it has one, else its whole place.
QRect Covered(const QWidget* widget) {
    auto* label = qobject_cast<const QLabel*>(widget);
    if (label == nullptr || label->text().isEmpty()) return widget->geometry();
    return TextInk(label).translated(widget->pos());
}

// The least room between two texts side by side, and between a text and the window's edge: any
// less and a reader takes two texts for one, or a text for cut off.
constexpr int kTextGap = 8;

// Whether two covered places sit side by side, on one line, closer than kTextGap.
bool Crowded(const QRect& a, const QRect& b) {
    const bool sameLine = a.top() <= b.bottom() && b.top() <= a.bottom();
    const int gap = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    return sameLine && gap < kTextGap;
}

// What of one window does not fit, one line each.
class FitCheck {
public:
    explicit FitCheck(QWidget* window) : window_(window) { CheckChildren(window); }

    std::vector<QString> problems;

private:
    void CheckChildren(QWidget* parent) {
        std::vector<QWidget*> shown;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && child->isVisibleTo(window_)) shown.push_back(child);
        }
        for (QWidget* child : shown) {
            if (!parent->rect().contains(child->geometry())) {
                Add(QStringLiteral("%1 at %2,%3 (%4) reaches out of %5 (%6)")
                        .arg(Name(child))
                        .arg(child->x())
                        .arg(child->y())
                        .arg(Size(child->size()), Name(parent), Size(parent->size())));
            }
            if (auto* label = qobject_cast<QLabel*>(child)) CheckLabel(label);
            if (auto* picture = qobject_cast<PictureButton*>(child)) {
                CheckText(picture, picture->fontMetrics(), picture->text(), picture->CaptionArea().width());
            } else if (auto* button = qobject_cast<QPushButton*>(child)) {
                CheckButton(button);
            }
            if (auto* list = qobject_cast<QComboBox*>(child)) CheckList(list);
            CheckChildren(child);
        }
        // A control drawn on a sibling that shows no text, wholly inside it, is on a backdrop.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const QRect a = Covered(shown[i]);
                const QRect b = Covered(shown[j]);
                if (a.intersects(b)) {
                    if ((!ShowsText(shown[i]) && a.contains(b)) || (!ShowsText(shown[j]) && b.contains(a))) continue;
                    Add(QStringLiteral("%1 and %2 overlap").arg(Name(shown[i]), Name(shown[j])));
                } else if (IsTextLabel(shown[i]) && IsTextLabel(shown[j]) && Crowded(a, b)) {
                    Add(QStringLiteral("%1 and %2 stand closer than %3 px")
                            .arg(Name(shown[i]), Name(shown[j]))
                            .arg(kTextGap));
                }
            }
        }
    }

    static bool IsTextLabel(const QWidget* widget) {
        auto* label = qobject_cast<const QLabel*>(widget);
        return label != nullptr && !label->text().isEmpty();
    }

    void CheckLabel(QLabel* label) {
        if (label->text().isEmpty()) return;
        // One pixel of slack: the ink's box rounds a letter's faint, anti-aliased edge out to a whole pixel.
        if (!Room(label).adjusted(-1, -1, 1, 1).contains(TextInk(label))) {
            Add(QStringLiteral("%1 draws its text across %2 but has %3")
                    .arg(Name(label), Size(TextInk(label).size()), Size(Room(label).size())));
        }
        const QRect ink = TextInk(label).translated(label->mapTo(window_, QPoint(0, 0)));
        if (!window_->rect().adjusted(kTextGap, 0, -kTextGap, 0).contains(ink)) {
            Add(QStringLiteral("%1 comes closer than %2 px to the window's edge").arg(Name(label)).arg(kTextGap));
        }
    }

    void CheckButton(QPushButton* button) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        CheckText(button, button->fontMetrics(), button->text(), room.width());
    }

    void CheckList(QComboBox* list) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        const QRect room =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) CheckText(list, list->fontMetrics(), list->itemText(i), room.width());
    }

    void CheckText(QWidget* control, const QFontMetrics& metrics, const QString& text, int room) {
        const int needed = metrics.horizontalAdvance(Shown(text));
        if (needed > room)
            Add(QStringLiteral("%1: \"%2\" needs %3 px but has %4").arg(Name(control), text).arg(needed).arg(room));
    }

    void Add(const QString& problem) { problems.push_back(QStringLiteral("%1: %2").arg(Name(window_), problem)); }

    QWidget* window_;
};

// Access keys: no two entries of one menu, nor two controls of one window, share a letter.
std::vector<QString> RepeatedAccessKeys(const QString& where, const QStringList& texts) {
    std::vector<QString> repeated;
    std::map<QString, QString> taken;
    for (const QString& text : texts) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&') continue;
            if (text[i + 1] == u'&') {
                ++i;
                continue;
            }
            const QString key = text.mid(i + 1, 1).toLower();
            if (taken.count(key) != 0)
                repeated.push_back(
                    QStringLiteral("%1: \"%2\" and \"%3\" share the key %4").arg(where, taken[key], text, key));
            taken[key] = text;
            break;
        }
    }
    return repeated;
}

std::vector<QString> AccessKeyProblems(QWidget* window) {
    std::vector<QString> problems;
    auto add = [&problems](const std::vector<QString>& more) {
        problems.insert(problems.end(), more.begin(), more.end());
    };
    QStringList controls;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) controls << button->text();
    add(RepeatedAccessKeys(Name(window), controls));
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        QStringList titles;
        for (QAction* action : bar->actions()) titles << action->text();
        add(RepeatedAccessKeys(QStringLiteral("menu bar"), titles));
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QStringList entries;
        for (QAction* action : menu->actions()) entries << action->text();
        add(RepeatedAccessKeys(menu->title(), entries));
    }
    return problems;
}

QString Lines(const std::vector<QString>& problems) {
    QString all;
    for (const QString& problem : problems) all += problem + u'\n';
    return all;
}

void ExpectFits(QWidget* window) {
    const FitCheck check(window);
    EXPECT_TRUE(check.problems.empty()) << Lines(check.problems).toStdString();
    const std::vector<QString> keys = AccessKeyProblems(window);
    EXPECT_TRUE(keys.empty()) << Lines(keys).toStdString();
}

// One language the game ships, its translation installed for the test's life.
class TextFit : public ::testing::TestWithParam<const char*> {
protected:
    TextFit() : translation_({QString::fromLatin1(GetParam())}, {QStringLiteral(LUMIVORNE_BUILD_TRANSLATIONS)}) {}

    void SetUp() override {
        const QString language = QString::fromLatin1(GetParam());
        // English is the code's own text; any other shipped language must be found and used.
        ASSERT_EQ(translation_.Language(), language == u"en" ? QString() : language);
        if (qEnvironmentVariableIsSet("LUMIVORNE_EXPECT_DPR")) {
            ASSERT_EQ(qApp->devicePixelRatio(), qEnvironmentVariableIntValue("LUMIVORNE_EXPECT_DPR"));
        }
    }

    // Shows a secondary window of the main window as the player would find it, and checks it.
    static void ShowAndCheck(QWidget* window) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ExpectFits(window);
        window->close();
        delete window;
    }

    GameTranslation translation_;
};

TEST_P(TextFit, TheMainWindowWithItsMenusCountersAndNotices) {
    WindowRig rig;
    // A long game's counters: level 18, a thousand combos and their score.
    rig.window.Panel().ShowCounters(18, 1000, 30000);
    ExpectFits(&rig.window);
    for (const Notice notice : {Notice::Paused, Notice::GameOver}) {
        rig.window.Panel().ShowNotice(notice);
        ExpectFits(&rig.window);
    }
}

TEST_P(TextFit, TheInformationWindowsAndTheSpeedEditor) {
    WindowRig rig;
    ShowAndCheck(new HowToPlayWindow(&rig.window));
    ShowAndCheck(new ControlsWindow(&rig.window));
    ShowAndCheck(new AboutWindow(rig.audio, &rig.window));
    ShowAndCheck(new SpeedLevelsWindow(rig.tables.Speeds, &rig.window));
}

TEST_P(TextFit, TheHighscoreWindows) {
    WindowRig rig;
    for (std::int32_t score = 1000; score <= 10000; score += 1000) {
        rig.tables.HighscoreTable.StoreHighscore(
            "Name", HighscoreClaim{static_cast<std::int16_t>(rig.tables.HighscoreTable.RankForScore(score)), score});
    }
    ShowAndCheck(new HighscoresWindow(rig.tables.HighscoreTable, rig.audio, &rig.window));

    // The title names the rank once the dialog is active: the widest rank, 10.
    auto* dialog = new NewHighscoreDialog(rig.tables.HighscoreTable, rig.audio, HighscoreClaim{10, 30}, &rig.window);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ExpectFits(dialog);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("lblTitle"))->text().contains(u"10"));
    ExpectFits(dialog);
    dialog->close();
    delete dialog;
}

// Opens a message box with open, checks it and answers No where it asks, else OK.
void CheckMessage(const std::function<void()>& open, bool translated) {
    bool seen = false;
    WhenModalOpens([&seen, translated](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            modal->close();
            return;
        }
        seen = true;
        ExpectFits(box);
        QAbstractButton* no = box->button(QMessageBox::No);
        if (no != nullptr && translated) {
            // Qt's own buttons speak the player's language too.
            EXPECT_NE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
            EXPECT_NE(no->text(), QStringLiteral("&No"));
        }
        (no != nullptr ? no : box->button(QMessageBox::Ok))->click();
    });
    open();
    EXPECT_TRUE(seen) << "no message box opened";
}

TEST_P(TextFit, EveryMessageBox) {
    WindowRig rig;
    const bool translated = !translation_.Language().isEmpty();
    rig.tables.HighscoreTable.StoreHighscore("Name", HighscoreClaim{1, 30});

    auto* list = new HighscoresWindow(rig.tables.HighscoreTable, rig.audio, &rig.window);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    CheckMessage([list] { list->findChild<QPushButton*>(QStringLiteral("cmdReset"))->click(); }, translated);
    delete list;

    auto* dialog = new NewHighscoreDialog(rig.tables.HighscoreTable, rig.audio, HighscoreClaim{2, 30}, &rig.window);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    CheckMessage([dialog] { dialog->findChild<QPushButton*>(QStringLiteral("cmdContinue"))->click(); }, translated);
    delete dialog;

    auto* editor = new SpeedLevelsWindow(rig.tables.Speeds, &rig.window);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    auto* value = editor->findChild<QLineEdit*>(QStringLiteral("txtSpeedValue"));
    for (const char* typed : {"abc", "800"}) {
        value->setText(QString::fromLatin1(typed));
        CheckMessage([editor] { editor->findChild<QPushButton*>(QStringLiteral("cmdEdit_Speeds"))->click(); },
                     translated);
    }
    CheckMessage([editor] { editor->findChild<QPushButton*>(QStringLiteral("cmdSetDefaults_Speeds"))->click(); },
                 translated);
    delete editor;

    CheckMessage([&rig] { rig.Action("mnuDonate")->trigger(); }, translated);
}

TEST_P(TextFit, TheControlsPicturesCaptions) {
    const art::ControlsLayout layout = art::LayOutControls();
    const QRectF picture(QPointF(0, 0), layout.size);
    for (std::size_t i = 0; i < layout.captions.size(); ++i) {
        const QRectF box = layout.captionBoxes[i];
        const QString caption = layout.captions[i];
        EXPECT_TRUE(picture.contains(box)) << caption.toStdString() << " reaches out of the picture";
        for (const QRectF& key : layout.keys)
            EXPECT_FALSE(box.intersects(key)) << caption.toStdString() << " lies on a key";
        for (std::size_t j = i + 1; j < layout.captions.size(); ++j) {
            EXPECT_FALSE(box.intersects(layout.captionBoxes[j]))
                << caption.toStdString() << " touches " << layout.captions[j].toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TextFit, ::testing::Values("en", "de", "fr"));

}  // namespace
}  // namespace lumivorne
