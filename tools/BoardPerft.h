#pragma once

// Perft by the rules of chess: every square pair that IsLegalByRules accepts, made with
// MakeMoveByRules and undone with MoveBack. A promotion becomes PromotionPiece only, so each
// promoting from/to pair counts once.

#include "ChessBrd/model/ChessGame.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using BoardMove = std::pair<Square, Square>;

// Starts the game afresh from the position of a FEN text ("startpos" for the start position);
// false, with the game untouched and the reason in error if asked, when the text is no FEN of
// a position a game can stand in.
bool SetUpFen(TChessGame& game, const std::string& fen, std::string* error = nullptr);
std::string BoardFen(const TChessGame& game);

std::vector<BoardMove> BoardLegalMoves(const TChessGame& game);
// "e2e4" for the move from E2 to E4.
std::string MoveName(BoardMove move);

std::uint64_t BoardPerft(TChessGame& game, int depth);
// Each legal move at the root with the perft count below it, in Square order.
std::vector<std::pair<std::string, std::uint64_t>> BoardDivide(TChessGame& game, int depth);
