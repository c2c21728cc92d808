// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/controls_window.h"

#include <QLabel>
#include <QList>
#include <tuple>

#include "ui/widgets/fonts.h"
#include "ui/widgets/window_labels.h"
#include "ui/windows/window_keys.h"

namespace lumivorne {
namespace {

const QColor kGameKey(192, 0, 0);
const QColor kMoreKey(0, 128, 0);
const QColor kShortcutKey(192, 64, 0);

struct Line {
    const char* name;
    // Marked for translation where a language may call it otherwise; the function keys stay.
    const char* text;
    QPoint at;
    // Invalid: the standard text colour.
    QColor colour;
};

}  // namespace

ControlsWindow::ControlsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmControls"));
    KeepWindowKeys(this);
    setWindowTitle(tr("Controls"));
    setFont(WindowFont());
    setFixedSize(357, 209);
    // A key the window does not show: all it does is speak, through a screen reader.
    //: For a screen reader: the key that has it say the next piece.
    setAccessibleDescription(tr("N says the next piece."));

    for (const auto& [name, text, at] :
         {std::tuple{"lblHeading(0)", QT_TR_NOOP("Standard Controls:"), QPoint(16, 16)},
          std::tuple{"lblHeading(1)", QT_TR_NOOP("Shortcuts:"), QPoint(224, 16)},
          std::tuple{"lblHeading(2)", QT_TR_NOOP("Additional Controls:"), QPoint(16, 120)}}) {
        PlaceLabel(this, name, tr(text), QRect(at, QSize()))->setFont(UnderlinedFont(this));
    }
    const Line lines[] = {
        {"lblKey(0)", QT_TR_NOOP("Down Arrow"), {16, 40}, kGameKey},
        {"lblAction(0)", QT_TR_NOOP("= Move Faster"), {96, 40}, {}},
        {"lblKey(1)", QT_TR_NOOP("Left Arrow"), {16, 56}, kGameKey},
        {"lblAction(1)", QT_TR_NOOP("= Move Left"), {96, 56}, {}},
        {"lblKey(2)", QT_TR_NOOP("Right Arrow"), {16, 72}, kGameKey},
        {"lblAction(2)", QT_TR_NOOP("= Move Right"), {96, 72}, {}},
        {"lblKey(3)", QT_TR_NOOP("Spacebar"), {16, 88}, kGameKey},
        {"lblAction(3)", QT_TR_NOOP("= Toggle Column"), {96, 88}, {}},
        {"lblKey(4)", QT_TR_NOOP("\"End\""), {16, 144}, kMoreKey},
        {"lblAction(4)", QT_TR_NOOP("= Drop"), {96, 144}, {}},
        {"lblKey(5)", QT_TR_NOOP("\"P\""), {16, 160}, kMoreKey},
        {"lblAction(5)", QT_TR_NOOP("= Pause"), {96, 160}, {}},
        {"lblKey(6)", QT_TR_NOOP("\"H\""), {16, 176}, kMoreKey},
        {"lblAction(6)", QT_TR_NOOP("= Highscores"), {96, 176}, {}},
        {"lblShortcut(0)", "F1", {224, 40}, kShortcutKey},
        {"lblShortcutAction(0)", QT_TR_NOOP("= How to Play"), {256, 40}, {}},
        {"lblShortcut(1)", "F2", {224, 56}, kShortcutKey},
        {"lblShortcutAction(1)", QT_TR_NOOP("= New Game"), {256, 56}, {}},
        {"lblShortcut(2)", "F11", {224, 72}, kShortcutKey},
        {"lblShortcutAction(2)", QT_TR_NOOP("= Adjust Speed"), {256, 72}, {}},
        {"lblShortcut(3)", "F12", {224, 88}, kShortcutKey},
        {"lblShortcutAction(3)", QT_TR_NOOP("= Controls"), {256, 88}, {}},
    };
    QList<QLabel*> placed;
    for (const Line& line : lines) {
        QLabel* label = PlaceLabel(this, line.name, tr(line.text), QRect(line.at, QSize()));
        if (line.colour.isValid()) SetTextColour(label, line.colour);
        placed.append(label);
    }
    // Each key comes just before what it does, which reads with the key: a screen reader passes
    // over a window's label of fewer than three words, as most keys are.
    for (qsizetype i = 0; i + 1 < placed.size(); i += 2)
        placed[i + 1]->setAccessibleName(placed[i]->text() + u' ' + placed[i + 1]->text());
}

}  // namespace lumivorne
