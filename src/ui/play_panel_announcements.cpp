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

// Called before the field takes the piece: falling_ is still the one drawn before. What is said
// while the piece falls stays short, so that a quick player does not hear the reader fall behind.
void PlayPanel::AnnouncePiece(const Piece& current, bool fresh, bool moved, bool cycled) {
    if (!LiveAnnouncer::Listening() || !Spawned(current)) return;
    if (fresh || (moved && cycled)) {
        // A piece that follows a landing at once makes what was said of the one before old news;
        // after a clear it waits for the points to be said.
        const Urgency urgency = fresh && landedWithoutClear_ ? Urgency::Assertive : Urgency::Polite;
        //: Said as a new piece starts falling: its colours (a list of three), then its column counted
        //: from the left.
        announcer_->Announce(tr("%1, column %2").arg(ColoursReading(current)).arg(current[0].X + 1), urgency);
    } else if (moved) {
        //: Said as the falling piece moves; %1 is its column counted from the left.
        announcer_->Announce(tr("Column %1.").arg(current[0].X + 1), Urgency::Polite);
    } else if (cycled) {
        announcer_->Announce(ColoursReading(current), Urgency::Polite);
    }
}

// Said when the player asks (N), not with every piece: the routine announcements stay short.
void PlayPanel::AnnounceNext() {
    if (!LiveAnnouncer::Listening()) return;
    //: Said when the player asks for the piece after the falling one; %1 is its colours, top to
    //: bottom.
    announcer_->Announce(nextShown_ ? tr("Next: %1").arg(ColoursReading(next_)) : tr("No piece yet"),
                         Urgency::Assertive);
}

void PlayPanel::AnnounceCounters(std::int16_t level, std::int32_t combos, std::int32_t score) {
    // Every clear raises the combos; a new game sets them back to nought. The piece that follows
    // a clear must not cut its points short.
    const bool cleared = combos > shownCombos_;
    if (cleared) landedWithoutClear_ = false;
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
