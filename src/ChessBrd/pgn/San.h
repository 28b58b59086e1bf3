#pragma once

// Standard Algebraic Notation of a game's moves: written from the game's position and read back
// through the game's own rules, so that a move in SAN is legal exactly when the board takes it.

#include "ChessBrd/ChessTypes.h"

#include <optional>
#include <string>
#include <string_view>

class TChessGame;

struct GameMove {
    Square From = None;
    Square To = None;
    char Promotion = 0; // upper case N, B, R or Q for a promotion, 0 otherwise

    bool operator==(const GameMove&) const = default;
};

// The move must be legal in the game's position.
std::string MoveToSan(const TChessGame& game, GameMove move);

// The legal move that the text names in the game's position; nothing, with the reason in
// error, when it names none or more than one.
std::optional<GameMove> MoveFromSan(const TChessGame& game, std::string_view text,
                                    std::string& error);

// Plays the move on the game, with its promotion piece for this move alone.
bool PlayGameMove(TChessGame& game, GameMove move);
