#pragma once

// What makes two positions the same opening: the placement, the side to move, the castling
// rights and the en passant square, the last only when a pawn can lawfully take there, so that
// a double step no pawn can answer leaves the position any other move would. Written as the
// first four fields of its FEN, so that a key reads as the position it stands for.

#include "ChessBrd/model/Fen.h"

#include <string>

std::string OpeningKey(const FenPosition& position);
