// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/how_to_play_window.h"

#include <QLabel>
#include <QStringList>

#include "ui/art/example_picture.h"
#include "ui/art/gem_names.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/window_labels.h"
#include "ui/windows/window_keys.h"

namespace lumivorne {
namespace {

// Gem colours: 1 red, 3 yellow, 4 purple, 5 green, 6 orange.
constexpr ExampleGems kCompleteRow{{{6, 6, 5}, {3, 5, 1}, {4, 4, 4}}};
constexpr ExampleGems kCompleteDiagonal{{{6, 0, 3}, {6, 3, 5}, {3, 6, 1}}};

// The picture row by row, so that a player who cannot see it can still find the line of three.
QString GemsReading(const ExampleGems& gems) {
    QStringList cells;
    for (const auto& row : gems) {
        for (const int colour : row) {
            //: An empty cell in a description of an example picture, read among gem colours.
            cells.append(colour == 0 ? HowToPlayWindow::tr("empty") : GemName(colour));
        }
    }
    //: Describes an example picture for a screen reader; %1 to %9 are gem colours (or "empty"),
    //: row by row from the top left.
    return HowToPlayWindow::tr("Top row: %1, %2, %3. Middle row: %4, %5, %6. Bottom row: %7, %8, %9.")
        .arg(cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7], cells[8]);
}

void AddPicture(QWidget* parent, const char* name, const ExampleGems& gems, QPoint at, const QString& reading) {
    auto* picture = new QLabel(parent);
    picture->setAccessibleName(reading);
    picture->setAccessibleDescription(GemsReading(gems));
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(ExamplePicture(gems, parent->devicePixelRatioF()));
    picture->setGeometry(at.x(), at.y(), 96, 96);
}

QLabel* AddText(QWidget* parent, const char* name, const QString& text, QRect place) {
    QLabel* label = PlaceLabel(parent, name, text, place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

HowToPlayWindow::HowToPlayWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHowToPlay"));
    KeepWindowKeys(this);
    setWindowTitle(tr("How to Play"));
    setFont(WindowFont());
    setFixedSize(357, 322);

    AddText(this, "Label1",
            tr("Welcome to Lumivorne! The game is easy to pick up: instead of completing one line at a time, "
               "you line up a series of blocks or circles of the same colour. Here is an example:"),
            {16, 16, 329, 73});
    AddPicture(this, "Picture1", kCompleteRow, {16, 96}, tr("Example: three purple gems in a row along the bottom"));
    AddText(this, "Label2",
            tr("All \"complete blocks\" need to have at least three (3) colours matching up, and have to be in "
               "either straight or diagonal position. Once the three circle/blocks line up, they will "
               "disappear, and all blocks above it will move down."),
            {128, 96, 209, 97});
    AddText(this, "Label3",
            tr("Once the page fills up with blocks and reaches the top, the game will be over, and you will be "
               "prompted to record your highscore. Use \"Spacebar\" to change the blocks around. Here is "
               "another example of a complete block (in a diagonal line-up):"),
            {16, 208, 209, 97});
    AddPicture(this, "Picture2", kCompleteDiagonal, {240, 208}, tr("Example: three yellow gems in a diagonal line"));
}

}  // namespace lumivorne
