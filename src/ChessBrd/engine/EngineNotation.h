#pragma once

// Texts in and out of the engine for the developer tool, the tests and the benchmarks: a
// position from FEN, a move in coordinate notation.

#include "ChessBrd/engine/EngineTypes.h"

#include <optional>
#include <string>

// "startpos" stands for the start position; nothing for a text that is not a position.
std::optional<EnginePosition> EnginePositionFromFen(const std::string& fen);
// As the game reads a FEN: nothing, with the reason in error, for a text that is no position a
// game can reach; castling rights and an en passant square that the placement denies dropped.
std::optional<EnginePosition> ReachablePositionFromFen(const std::string& fen, std::string& error);

// Coordinate notation: "e2e4", "e7e8q".
std::string MoveText(EngineMove move);
