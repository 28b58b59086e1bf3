#pragma once

// Texts in and out of the engine for the developer tool, the tests and the benchmarks: a
// position from FEN, a move in coordinate notation.

#include "ChessBrd/engine/EngineTypes.h"

#include <optional>
#include <string>

// "startpos" stands for the start position; nothing for a text that is not a position.
std::optional<EnginePosition> EnginePositionFromFen(const std::string& fen);

// Coordinate notation: "e2e4", "e7e8q".
std::string MoveText(EngineMove move);
