#pragma once

#include "ChessBrd/model/ChessGame.h"

#include <string>

// The game from the FEN's position through the moves, given in SAN with or without their move
// numbers; the test fails at a move that is not legal.
TChessGame GameAfter(const std::string& moves, const std::string& fen = StartFen);
