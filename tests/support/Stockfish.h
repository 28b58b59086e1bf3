#pragma once

// Stockfish as an oracle: the legal moves of a position, their perft counts, and the FEN after
// a line of moves.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Runs "go perft depth" on the position and returns each root move in coordinate notation
// ("e2e4", "e7e8q") with its count. Empty when stockfish cannot be run.
std::map<std::string, std::uint64_t> StockfishDivide(const std::string& fen, int depth);
// The same for many positions in one run of stockfish: one result per position, in order;
// fewer results than positions when stockfish stopped early.
std::vector<std::map<std::string, std::uint64_t>>
StockfishDivideEach(const std::vector<std::string>& fens, int depth);

// The FEN that stockfish gives after the moves (coordinate notation, separated by blanks) from
// the position; empty when stockfish cannot be run.
std::string StockfishFenAfter(const std::string& fen, const std::string& moves);

bool StockfishAvailable();
