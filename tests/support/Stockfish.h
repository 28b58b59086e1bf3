#pragma once

// Stockfish as an oracle: the legal moves of a position and their perft counts.

#include <cstdint>
#include <map>
#include <string>

// Runs "go perft depth" on the position and returns each root move in coordinate notation
// ("e2e4", "e7e8q") with its count. Empty when stockfish cannot be run.
std::map<std::string, std::uint64_t> StockfishDivide(const std::string& fen, int depth);

bool StockfishAvailable();
