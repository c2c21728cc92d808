// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highscore_table.h"

#include <algorithm>

namespace lumivorne {

// Ties do not rank: in a table of 500, 300, ... a score of 500 gets rank 2, and a score no entry
// is below gets 0.
int HighscoreTable::RankForScore(std::int32_t score) const {
    for (int rank = 1; rank <= kRanks; ++rank) {
        if (Entry(rank).Score < score) return rank;
    }
    return 0;
}

// Once newHighscore is nonzero, later calls keep the first claim; a score that reaches no rank
// leaves both the flag and the claim untouched.
void HighscoreTable::QualifyHighscore(std::int16_t& newHighscore, std::int32_t score) {
    if (newHighscore != 0) return;
    const int rank = RankForScore(score);
    if (rank == 0) return;
    newHighscore = -1;
    achieved_ = HighscoreClaim{static_cast<std::int16_t>(rank), score};
}

// Ranks outside 1 to 9 do nothing; rank 10 needs no room, since writing it replaces the entry.
void HighscoreTable::MoveHighscores(int rank) {
    if (rank < 1 || rank > kRanks - 1) return;
    // The last entry falls off; the one at `rank` stays until it is overwritten.
    std::copy_backward(entries_.begin() + (rank - 1), entries_.end() - 1, entries_.end());
}

// The rank is found again instead of trusting claim.Rank; an entry at that rank still scoring 0 is
// overwritten without shifting anything.
void HighscoreTable::StoreHighscore(const std::string& name, const HighscoreClaim& claim) {
    const int rank = RankForScore(claim.Score);
    if (rank == 0) return;
    if (Entry(rank).Score > 0) MoveHighscores(rank);
    entries_[static_cast<std::size_t>(rank - 1)] = HighscoreEntry{name, claim.Score};
}

void HighscoreTable::ClearHighscores() { entries_.fill(HighscoreEntry{}); }

}  // namespace lumivorne
