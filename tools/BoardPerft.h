#pragma once

// Perft by the rules of chess: every move of the game's rules-only list, a promotion once for
// each piece, made with MakeMoveByRules and undone with MoveBack.

#include "ChessBrd/model/ChessGame.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

std::string BoardFen(const TChessGame& game);

std::uint64_t BoardPerft(TChessGame& game, int depth);
// Each legal move at the root with the perft count below it, in Square order.
std::vector<std::pair<std::string, std::uint64_t>> BoardDivide(TChessGame& game, int depth);
