#pragma once

// A game in PGN: read through the game model's own rules, and written from a game model in
// export format. Standard library only.

#include "ChessBrd/model/Fen.h"
#include "ChessBrd/pgn/PgnLexer.h"

#include <optional>
#include <string>

class TChessGame;

// The tags of the Seven Tag Roster besides the result, which the game itself gives.
struct PgnHeader {
    std::string Event = "?";
    std::string Site = "?";
    std::string Date = "????.??.??";
    std::string Round = "-";
    std::string White = "?";
    std::string Black = "?";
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

// The game from its first position to the position on show.
std::string WritePgnGame(const TChessGame& game, const PgnHeader& header);
