#pragma once

// Between the game and the engine: the position a game shows as the engine is handed it, and
// the engine's move as the game plays it.

#include "ChessBrd/engine/EngineTypes.h"
#include "ChessBrd/model/Move.h"

class TChessGame;

// The game's current position with the placements on record before it, which the game's
// repetition test counts.
EnginePosition EnginePositionOfGame(const TChessGame& game);

// The engine's promotion is the piece its search chose; the user's promotion piece, and the
// handler that may change it, belong to the user's moves.
Move MoveOfEngineMove(EngineMove move);
