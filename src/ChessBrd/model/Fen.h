#pragma once

// Forsyth-Edwards notation: how a position with its move counters comes into a game and goes out
// of it, for files, the developer tool and the tests.

#include "ChessBrd/ChessTypes.h"
#include "ChessBrd/model/Move.h"

#include <optional>
#include <string>

class TChessGame;

struct FenPosition {
    std::string Placement; // 64 piece letters or blanks, A8 to H1
    bool WhiteToMove = true;
    CastleSet Castling;
    Square EnPassant = None;
    int HalfMoveClock = 0;  // half-moves since the last capture or pawn move
    int FullMoveNumber = 1; // the move under way, counted from 1
};

inline constexpr char StartFen[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Reads a FEN text: placement and side, then castling rights, en passant square and the two
// counters, each of which may be left out ("-", "-", 0, 1). Nothing, with the reason in error,
// for a text that is no FEN. Whether a game can stand in the position is the set-up's question.
std::optional<FenPosition> ParseFen(const std::string& fen, std::string& error);
std::optional<FenPosition> ParseFen(const std::string& fen);
std::string ToFen(const FenPosition& position);

// A new game from the position of a FEN text; false, with the reason in error and the game as
// it was, for a text that is no position a game can stand in.
bool SetUpGameFromFen(TChessGame& game, const std::string& fen, std::string& error);
bool SetUpGameFromFen(TChessGame& game, const std::string& fen);
// The position on show with its counters.
std::string FenOfGame(const TChessGame& game);

// "e2" for E2; "-" for None.
std::string SquareName(Square square);
// "e2e4", "e7e8n": a move in coordinate notation.
std::string MoveName(Move move);
// E2 for "e2"; None for anything else.
Square SquareFromName(const std::string& name);
