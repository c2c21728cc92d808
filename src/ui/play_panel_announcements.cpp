// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says as the game happens, in the words the panel's parts read with. Each
// says only what changed, so that a blind player hears play at the pace of play.

#include <QLabel>

#include "ui/art/gem_names.h"
#include "ui/play_panel.h"
#include "ui/widgets/counter_text.h"
#include "ui/widgets/live_announcer.h"

namespace lumivorne {

using Urgency = LiveAnnouncer::Urgency;

// Called before the field takes the piece: falling_ is still the one drawn before.
void PlayPanel::AnnouncePiece(const Piece& current, bool fresh, bool moved, bool cycled) {
    if (!LiveAnnouncer::Listening() || !Spawned(current)) return;
    if (fresh) {
        //: Said after a new falling piece: the piece after it; %1 to %3 are gem colours, top to bottom.
        QString text =
            FallingPieceReading(current) + u' ' +
            tr("Next: %1, %2, %3.").arg(GemName(next_[0].Colour), GemName(next_[1].Colour), GemName(next_[2].Colour));
        Urgency urgency = Urgency::Polite;
        if (landedColumn_ > 0) {
            // In one breath with the piece that follows at once, which would cut it short; and at
            // once, as what was said of the piece before is old news.
            //: Said as a piece comes to rest without a clear; %1 is its column counted from the left.
            text = tr("Landed in column %1.").arg(landedColumn_) + u' ' + text;
            urgency = Urgency::Assertive;
        }
        announcer_->Announce(text, urgency);
    } else if (moved && cycled) {
        announcer_->Announce(FallingPieceReading(current), Urgency::Polite);
    } else if (moved) {
        //: Said as the falling piece moves; %1 is its column counted from the left.
        announcer_->Announce(tr("Column %1.").arg(current[0].X + 1), Urgency::Polite);
    } else if (cycled) {
        announcer_->Announce(ColoursReading(current), Urgency::Polite);
    }
}

void PlayPanel::AnnounceCounters(std::int16_t level, std::int32_t combos, std::int32_t score) {
    // Every clear raises the combos; a new game sets them back to nought. A clear says more than
    // the landing that brought it, which goes unsaid.
    const bool cleared = combos > shownCombos_;
    if (cleared) landedColumn_ = 0;
    if (LiveAnnouncer::Listening() && cleared) {
        //: Said as gems clear; %1 is the points the clear brought.
        QString text = tr("Cleared for %1 points.").arg(CounterText(score - shownScore_)) + u' ' + CombosReading();
        if (level != shownLevel_) text += u' ' + LevelReading();
        announcer_->Announce(text, Urgency::Assertive);
    }
    shownLevel_ = level;
    shownCombos_ = combos;
    shownScore_ = score;
}

// Called once the notice has changed. Game over is said before the highscore window that
// follows it takes the focus.
void PlayPanel::AnnounceNotice() {
    if (!LiveAnnouncer::Listening()) return;
    if (notice_ == Notice::GameOver) {
        //: Said at the end of a game whose score enters the highscores; %1 is the score as the window
        //: shows it, %2 the place it takes, 1 to 10.
        const QString score =
            highscoreRank_ > 0
                ? tr("Score: %1, place %2 in the highscores.").arg(scoreCounter_->text()).arg(highscoreRank_)
                : ScoreReading();
        announcer_->Announce(FieldDescription() + u' ' + score, Urgency::Assertive);
    } else if (notice_ == Notice::Paused || gameRunning_) {
        // Paused, or resumed.
        announcer_->Announce(FieldDescription(), Urgency::Assertive);
    }
}

}  // namespace lumivorne
