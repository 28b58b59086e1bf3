#pragma once

// One position of the game record and the move played from it.

#include "ChessBrd/ChessTypes.h"
#include "ChessBrd/model/Move.h"

#include <string>

struct MoveInfo {
    std::string Placement;
    CastleSet Castling;
    // The move made from the position; a promotion holds the piece the pawn became.
    ::Move Move;
    Square EnPassantSq = None;
    int HalfMoveClock = 0;
};
