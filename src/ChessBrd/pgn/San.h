#pragma once

// Standard Algebraic Notation of a game's moves: written from the game's position and read back
// through the rules of chess alone, so that a recorded game goes on where the board would stop
// it (after a threefold repetition).

#include "ChessBrd/model/Move.h"

#include <optional>
#include <string>
#include <string_view>

class TChessGame;
struct FenPosition;

// The move must be legal in the game's position.
std::string MoveToSan(const TChessGame& game, Move move);

// The legal move that the text names in the game's position; nothing, with the reason in
// error, when it names none or more than one.
std::optional<Move> MoveFromSan(const TChessGame& game, std::string_view text, std::string& error);

// A game of the position alone, without a record: in it the rules of chess alone judge a move
// (no repetition, no side played over the network), and copying it costs next to nothing,
// however long the game it came from.
TChessGame GameOfPosition(const FenPosition& position);
// The same for the position that the game shows.
TChessGame GameOfPosition(const TChessGame& game);
