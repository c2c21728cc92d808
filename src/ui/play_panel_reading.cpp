// SPDX-License-Identifier: GPL-3.0-or-later
// The play panel as a screen reader finds it: the painted field, preview, counters and notice
// get a role, a name and a description that follow what the player sees.

#include <QLabel>
#include <algorithm>

#include "ui/art/gem_names.h"
#include "ui/play_panel.h"
#include "ui/widgets/accessible_reading.h"
#include "ui/widgets/buffered_surface.h"
#include "ui/widgets/notice_frame.h"
#include "ui/widgets/picture_button.h"

namespace lumivorne {

void PlayPanel::DescribeParts() {
    SetAccessibleReading(
        field_, QAccessible::Canvas, [] { return tr("Play field"); }, [this] { return FieldDescription(); });
    SetAccessibleReading(
        preview_, QAccessible::Graphic, [] { return tr("Next piece"); }, [this] { return PreviewDescription(); });
    SetAccessibleReading(levelCounter_, QAccessible::StaticText, [this] { return LevelReading(); });
    SetAccessibleReading(combosCounter_, QAccessible::StaticText, [this] { return CombosReading(); });
    SetAccessibleReading(scoreCounter_, QAccessible::StaticText, [this] { return ScoreReading(); });
    SetAccessibleReading(
        noticeFrame_, QAccessible::StaticText, [this] { return NoticeName(); },
        [] { return tr("Shown over the play field while the game is paused or over"); });
    // The divider only decorates.
    SetAccessibleReading(divider_, QAccessible::Separator, {});

    controlsPicture_->setAccessibleName(tr("Arrow keys"));
    controlsPicture_->setAccessibleDescription(
        tr("Left Arrow moves left, Right Arrow moves right, Down Arrow moves faster. Click to see all the controls."));
    highscoresButton_->setAccessibleDescription(tr("Shows the highscore list"));
    gemSetButton_->setAccessibleDescription(tr("Switches the gems between pictures and plain colours"));
}

bool PlayPanel::Spawned(const Piece& piece) {
    return std::all_of(piece.begin(), piece.end(), [](const Block& gem) { return gem.Colour > 0; });
}

QString PlayPanel::FieldDescription() const {
    if (notice_ == Notice::Paused) return tr("Game paused. P resumes it.");
    if (notice_ == Notice::GameOver) return tr("Game over. New Game (F2) starts another.");
    if (!gameRunning_) return tr("No game running. New Game (F2) starts one.");
    if (!Spawned(falling_)) return tr("Game running.");
    return tr("Game running.") + u' ' + FallingPieceReading(falling_);
}

QString PlayPanel::FallingPieceReading(const Piece& piece) {
    //: %1 to %3 are gem colours, %4 the piece's column counted from the left, %5 the number of columns.
    return tr("Falling piece from top to bottom: %1, %2, %3; column %4 of %5.")
        .arg(GemName(piece[0].Colour), GemName(piece[1].Colour), GemName(piece[2].Colour))
        .arg(piece[0].X + 1)
        .arg(kColumns);
}

QString PlayPanel::ColoursReading(const Piece& piece) {
    //: A piece's colours, top to bottom; %1 to %3 are gem colours.
    return tr("%1, %2, %3").arg(GemName(piece[0].Colour), GemName(piece[1].Colour), GemName(piece[2].Colour));
}

QString PlayPanel::PreviewDescription() const {
    if (!nextShown_) return tr("No piece yet");
    //: %1 is a piece's colours, top to bottom.
    return tr("From top to bottom: %1").arg(ColoursReading(next_));
}

QString PlayPanel::LevelReading() const {
    //: A counter for a screen reader; %1 is the level as the window shows it.
    return tr("Level: %1").arg(levelCounter_->text());
}

QString PlayPanel::CombosReading() const {
    //: A counter for a screen reader; %1 is the number of combos as the window shows it.
    return tr("Combos: %1").arg(combosCounter_->text());
}

QString PlayPanel::ScoreReading() const {
    //: A counter for a screen reader; %1 is the score as the window shows it.
    return tr("Score: %1").arg(scoreCounter_->text());
}

// The notice reads as the text it shows.
QString PlayPanel::NoticeName() const {
    if (notice_ == Notice::Paused) return pausedNotice_->text();
    if (notice_ == Notice::GameOver) return gameOverNotice_->text();
    return tr("Notice");
}

}  // namespace lumivorne
