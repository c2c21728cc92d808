// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lumivorne {

struct HighscoreEntry {
    std::string Name;
    std::int32_t Score = 0;

    friend bool operator==(const HighscoreEntry&, const HighscoreEntry&) = default;
};

// The rank a finished game reached and the score that earned it, kept by the dialog that asks
// for the name, so that a later game cannot change what gets stored.
struct HighscoreClaim {
    std::int16_t Rank = 0;
    std::int32_t Score = 0;
};

// The ten best scores of this run of the program, rank 1 the best.
class HighscoreTable {
public:
    static constexpr int kRanks = 10;

    // The rank (1 to 10) the score reaches, or 0: the first rank whose score is strictly lower.
    int RankForScore(std::int32_t score) const;

    // Ranks a finished game once: while newHighscore is clear and the score reaches a rank, sets
    // newHighscore and records the claim (HighscoreAchieved). Never changes the table.
    void QualifyHighscore(std::int16_t& newHighscore, std::int32_t score);
    const HighscoreClaim& HighscoreAchieved() const { return achieved_; }

    // Makes room at rank: every entry from rank 9 up to it moves one rank down, rank 10 drops out.
    void MoveHighscores(int rank);

    // Writes the claim's score with the name at the rank that score reaches in the table as it
    // stands now (the claimed rank, unless the table was cleared meanwhile).
    void StoreHighscore(const std::string& name, const HighscoreClaim& claim);

    void ClearHighscores();

    // rank 1 to 10
    const HighscoreEntry& Entry(int rank) const { return entries_.at(static_cast<std::size_t>(rank - 1)); }

private:
    std::array<HighscoreEntry, kRanks> entries_{};
    HighscoreClaim achieved_{};
};

}  // namespace lumivorne
