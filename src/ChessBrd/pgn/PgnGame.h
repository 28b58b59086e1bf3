#pragma once

// A game in PGN: read through the game model's own rules, and written from a game model in
// export format. Standard library only.

#include "ChessBrd/model/Fen.h"
#include "ChessBrd/model/Ply.h"
#include "ChessBrd/pgn/PgnLexer.h"
#include "ChessBrd/pgn/San.h"

#include <optional>
#include <string>
#include <vector>

class TChessGame;

// The tags of the Seven Tag Roster besides the result, which the game itself gives.
struct PgnHeader {
    std::string Event = "?";
    std::string Site = "?";
    std::string Date = "????.??.??";
    std::string Round = "-";
    std::string White = "?";
    std::string Black = "?";
    std::vector<PgnTag> More = {}; // written after the roster, in their order
};

struct PgnAnnotatedMove {
    ::Move Move;
    std::vector<int> Nags;
    std::vector<std::string> Comments;
};

// What a game read from a file holds besides its position: kept beside the game on show, so
// that writing it again loses nothing of what was read.
struct PgnKeptGame {
    std::vector<PgnTag> Tags;            // every tag in its order, with its value
    std::string Result;                  // "1-0", "0-1", "1/2-1/2" or "*" as the text gave it
    std::vector<std::string> Comments;   // before the first move
    std::vector<PgnAnnotatedMove> Moves; // the main line from the game's first position
};

// The header a game's text gives, "?" for what it leaves out.
PgnHeader HeaderOf(const PgnGameText& text);

// The game the text describes, from its FEN tag or the start position through every move of its
// main line; nothing, with the line and the reason in error, when a move or the FEN is wrong.
std::optional<TChessGame> ReplayPgnGame(const PgnGameText& text, PgnSyntaxError& error);

// "1-0", "0-1" or "1/2-1/2" once the position on show has ended the game by the rules alone (a
// mate, a stalemate, a threefold repetition, or a position in which no mate can ever come), "*"
// while it goes on.
std::string PgnResult(const TChessGame& game);

// The move the record holds from the position at ply in SAN, spelled in its position taken
// alone from the record, so that a long game costs no more a move than a short one; empty when
// the rules alone do not allow it there, or the entry was never written.
std::string RecordedMoveSan(const TChessGame& game, Ply ply);

// The game from its first position to the position on show.
std::string WritePgnGame(const TChessGame& game, const PgnHeader& header);

// The text's tags, result and annotations with the moves of the game it was replayed to.
PgnKeptGame KeptGameOf(const PgnGameText& text, const TChessGame& replayed);

// A game that was read, with its tags in their order and its annotations at their moves as
// long as its moves are the ones read. Its result is the one read while the game is the one
// read, else the position's: a game played on is another game. Variations are not kept.
std::string WritePgnGame(const TChessGame& game, const PgnKeptGame& kept);
