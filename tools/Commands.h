#pragma once

#include <string>
#include <vector>

// Each command takes its arguments after the command's name and returns the exit code.
using Arguments = std::vector<std::string>;

// Perft by the rules of chess: IsLegalByRules over all square pairs, MakeMoveByRules, MoveBack.
int RunBoardDivide(const Arguments& arguments);

// The engine's generator and make/unmake; search and the fixed bench suite.
int RunEnginePerft(const Arguments& arguments);
int RunEngineDivide(const Arguments& arguments);
int RunEngineSearch(const Arguments& arguments);
int RunEngineBench(const Arguments& arguments);
// The engine speaking UCI on standard input and output.
int RunUci(const Arguments& arguments);

// Every game of a PGN file read with the game's reader; with --write, written again.
int RunPgn(const Arguments& arguments);

// A game of a PGN file reviewed move by move, by the built-in engine or a UCI engine program.
int RunReview(const Arguments& arguments);
