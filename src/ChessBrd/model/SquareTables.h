#pragma once

// The squares a knight's or a king's step reaches from each square, and the squares along each
// line from it nearest first, worked out once: the rules walk the board by these tables instead
// of by file and rank arithmetic at every step.

#include "ChessBrd/ChessTypes.h"

#include <array>
#include <cstdint>

struct TSquareList {
    std::array<Square, 8> Squares{};
    std::uint8_t Count = 0;

    constexpr const Square* begin() const { return Squares.data(); }
    constexpr const Square* end() const { return Squares.data() + Count; }
};

struct TSquareTables {
    // Indexed by square; square 0 (None) has empty lists.
    std::array<TSquareList, 65> Knight;
    std::array<TSquareList, 65> King;
    std::array<std::array<TSquareList, 4>, 65> Diagonals;
    std::array<std::array<TSquareList, 4>, 65> Straights;
};

// Worked out when the program is built.
extern const TSquareTables BoardTables;
