// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls_window.h"

#include <QLabel>
#include <tuple>

#include "ui/fonts.h"
#include "ui/window_keys.h"
#include "ui/window_labels.h"

namespace lumivorne {
namespace {

// The four keys under "Standard Controls" are red, the three under "Additional Controls" green,
// and the four function-key shortcuts a darker orange.
const QColor kGameKey(192, 0, 0);
const QColor kMoreKey(0, 128, 0);
const QColor kShortcutKey(192, 64, 0);

// One label of the dialog: its object name, its text as Latin-1, its top-left corner, and its text
// colour.
struct Line {
    const char* name;
    const char* text;
    QPoint at;
    // Invalid: the standard text colour.
    QColor colour;
};

}  // namespace

// Builds a fixed 357 by 209 dialog of placed labels: three underlined headings, then pairs of key
// and action labels in which only the key label gets its group's colour.
ControlsWindow::ControlsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmControls"));
    KeepWindowKeys(this);
    setWindowTitle(QStringLiteral("Controls"));
    setFont(WindowFont());
    setFixedSize(357, 209);

    // Each heading, like each line below, is handed to PlaceLabel as a QRect with only its corner
    // set and an empty size.
    for (const auto& [name, text, at] : {std::tuple{"lblHeading(0)", "Standard Controls:", QPoint(16, 16)},
                                         std::tuple{"lblHeading(1)", "Shortcuts:", QPoint(224, 16)},
                                         std::tuple{"lblHeading(2)", "Additional Controls:", QPoint(16, 120)}}) {
        PlaceLabel(this, name, QString::fromLatin1(text), QRect(at, QSize()))->setFont(UnderlinedFont(this));
    }
    // Each key label sits at x 16 or 224, with its action label 80 or 32 pixels to its right; rows
    // are 16 pixels apart, and the additional group starts at y 144, 24 below its heading at 120.
    const Line lines[] = {
        {"lblKey(0)", "Down Arrow", {16, 40}, kGameKey},           {"lblAction(0)", "= Move Faster", {96, 40}, {}},
        {"lblKey(1)", "Left Arrow", {16, 56}, kGameKey},           {"lblAction(1)", "= Move Left", {96, 56}, {}},
        {"lblKey(2)", "Right Arrow", {16, 72}, kGameKey},          {"lblAction(2)", "= Move Right", {96, 72}, {}},
        {"lblKey(3)", "Spacebar", {16, 88}, kGameKey},             {"lblAction(3)", "= Toggle Column", {96, 88}, {}},
        {"lblKey(4)", "\"End\"", {16, 144}, kMoreKey},             {"lblAction(4)", "= Drop", {96, 144}, {}},
        {"lblKey(5)", "\"P\"", {16, 160}, kMoreKey},               {"lblAction(5)", "= Pause", {96, 160}, {}},
        {"lblKey(6)", "\"H\"", {16, 176}, kMoreKey},               {"lblAction(6)", "= Highscores", {96, 176}, {}},
        {"lblShortcut(0)", "F1", {224, 40}, kShortcutKey},         {"lblShortcutAction(0)", "= How to Play", {256, 40}, {}},
        {"lblShortcut(1)", "F2", {224, 56}, kShortcutKey},         {"lblShortcutAction(1)", "= New Game", {256, 56}, {}},
        {"lblShortcut(2)", "F11", {224, 72}, kShortcutKey},        {"lblShortcutAction(2)", "= Adjust Speed", {256, 72}, {}},
        {"lblShortcut(3)", "F12", {224, 88}, kShortcutKey},        {"lblShortcutAction(3)", "= Controls", {256, 88}, {}},
    };
    for (const Line& line : lines) {
        QLabel* label = PlaceLabel(this, line.name, QString::fromLatin1(line.text), QRect(line.at, QSize()));
        // Action lines carry a default-constructed QColor, which is invalid, so they keep the
        // dialog's own text colour.
        if (line.colour.isValid()) SetTextColour(label, line.colour);
    }
}

}  // namespace lumivorne
