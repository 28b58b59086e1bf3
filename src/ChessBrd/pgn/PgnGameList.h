#pragma once

// The list of a file's games to choose one from: what each game's tags say of it, and why a
// game cannot be opened. Standard library only.

#include "ChessBrd/pgn/PgnIndex.h"
#include "ChessBrd/pgn/PgnLexer.h"

#include <string>
#include <vector>

struct PgnGameListRow {
    int Number = 0; // in the file, from 1
    std::string White;
    std::string Black;
    std::string Result;
    std::string Date;
    std::string Event;
    int Moves = 0; // moves of the main line, a move being one of each side
    // Empty for a game that can be opened, else its first problem and the problem's line.
    std::string Problem;
};

// One row a game, in the file's order, with the problems of its text. Its moves are not played
// here: a list of thousands of games shows at once, and ReplayProblem checks them after.
std::vector<PgnGameListRow> GameListRows(const std::vector<PgnGameText>& games);
// The row of one game, numbered from 1.
PgnGameListRow GameListRow(const PgnGameText& game, int number);
// The same of the games of an index, whose moves stay in the file.
std::vector<PgnGameListRow> GameListRows(const std::vector<PgnIndexEntry>& games);

// The game's first problem, of its text or of a move the rules refuse, with its line; empty
// for a game that can be opened.
std::string ReplayProblem(const PgnGameText& game);
