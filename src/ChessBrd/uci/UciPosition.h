#pragma once

// The position of a game as a UCI engine is told it.

#include <string>

class TChessGame;

// "position fen …" with the position after the game's last capture or pawn move and the moves
// played since, so that the engine knows which positions it would repeat.
std::string UciPositionCommand(const TChessGame& game);
