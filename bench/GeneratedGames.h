#pragma once

// Files of many games for measuring the PGN reader and the game list: games of legal moves
// chosen by a fixed sequence of numbers, so that every run measures the same file, written by
// the game's own PGN writer. Generated on demand, never kept in the source tree.

#include <string>

// A file of so many different games, 40 moves each on average, with the tags of an export.
std::string GeneratedPgnFile(int games);
