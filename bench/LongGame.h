#pragma once

// A game as long as asked for in which no position repeats and nothing is taken, for measuring
// what a game's length costs.

#include "ChessBrd/model/ChessGame.h"

#include <string>

// The game of so many moves of each side, as PGN text.
std::string LongGameText(int length);
// The game the text describes.
TChessGame ReadGame(const std::string& text);
