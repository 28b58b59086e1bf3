#pragma once

// The shape of a move in Standard Algebraic Notation, read without a position: which piece, the
// target, what the text says of the start square, the promotion piece. Which move it names is
// for the rules to find. Standard library only.

#include "ChessBrd/ChessTypes.h"

#include <optional>
#include <string_view>

struct SanMove {
    enum class TKind { PieceMove, KingSideCastling, QueenSideCastling };
    TKind Kind = TKind::PieceMove;
    char Piece = 'P'; // upper case: P, N, B, R, Q or K
    Square To = None;
    int FromFile = -1;  // 0 for the a-file .. 7, or -1 when not given
    int FromRank = -1;  // 1..8, or -1 when not given
    char Promotion = 0; // upper case N, B, R or Q; 0 for none
};

// Accepts what programs write besides strict SAN: 0-0 for O-O, a promotion without "=", check
// and mate marks, annotations such as "!?", and a "-" between the squares.
std::optional<SanMove> ParseSan(std::string_view text);
