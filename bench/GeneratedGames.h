#pragma once

// Files of many games for measuring the PGN reader, the index and the game list: games of
// legal moves chosen by a fixed sequence of numbers, so that every run measures the same file,
// written by the game's own PGN writer. Generated on demand, never kept in the source tree.

#include <string>

// A file of so many games, 40 moves each on average, with the tags of an export; the moves of
// every game differ unless distinctGames is smaller, when they repeat in turn under new tags.
std::string GeneratedPgnFile(int games, int distinctGames);
