#pragma once

// Moves by name, such as "e2e4", for the game and for the board control alike.

#include "ChessBrd/model/Fen.h"

#include <string>

// Whether the game, or the board, made the move.
template <typename Game>
bool MakeNamedMove(Game& game, const std::string& move) {
    return game.MakeMove(SquareFromName(move.substr(0, 2)), SquareFromName(move.substr(2, 2)));
}
