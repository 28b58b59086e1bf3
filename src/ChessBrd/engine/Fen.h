#pragma once

// Forsyth-Edwards notation for the developer tool and the tests: positions come in and out of
// the board as Position strings plus side, rights and en passant square.

#include "ChessBrd/ChessTypes.h"

#include <optional>
#include <string>

struct FenPosition {
    std::string Placement; // 64 piece letters or blanks, A8 to H1
    bool WhiteToMove = true;
    CastleSet Castling;
    Square EnPassant = None;
};

// Reads the first four fields of a FEN text; the move counters, when present, are ignored.
std::optional<FenPosition> ParseFen(const std::string& fen);
std::string ToFen(const FenPosition& position);

// "e2" for E2; "-" for None.
std::string SquareName(Square square);
// E2 for "e2"; None for anything else.
Square SquareFromName(const std::string& name);
