#pragma once

// What a screen reader says of the board: whose move it is, or how the game ended, and the move
// that led to the position on show in SAN with its number.

#include <string>

class TChessGame;

// "White to move", "Black to move. Last move: 1. e4", "Black wins. Last move: 2... Qh4#" or
// "Draw. Last move: ..." for the position on show.
std::string BoardDescription(const TChessGame& game);
