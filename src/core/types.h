// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace lumivorne {

// Every game flag holds -1 for true and 0 for false.
using Flag = std::int16_t;
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;

inline constexpr int kColumns = 6;
inline constexpr int kRows = 14;
inline constexpr int kColours = 6;

// One gem of a piece: column, row and colour (1 to 6; 0 before the first spawn).
struct Block {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Colour = 0;

    friend bool operator==(const Block&, const Block&) = default;
};

// Index 0 is the top gem, 2 the bottom one.
using Piece = std::array<Block, 3>;

// Cells addressed [X][Y]: X the column from the left, Y the row from the top; 0 empty, 1 to 6 a gem.
using Grid = std::array<std::array<std::int16_t, kRows>, kColumns>;

// The two looks of the gems: each with its white symbol, or plain colour. The game starts with
// the symbols; the gem set button switches while a game runs.
enum class GemSet { Symbols, Plain };

}  // namespace lumivorne
