#pragma once

// A move as the game plays it: from a square to a square, and for a pawn reaching its last
// rank the piece it becomes.

#include "ChessBrd/ChessTypes.h"

struct Move {
    Square From = None;
    Square To = None;
    // 'q', 'r', 'b' or 'n' whatever the side; 0 for no promotion, or for one that the game
    // settles as it settles the user's (its PromotionPiece and OnPromotion).
    char Promotion = 0;

    constexpr bool operator==(const Move&) const = default;
};
