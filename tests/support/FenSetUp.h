#pragma once

// How the tests and benchmarks set a game, or a board control, up from FEN. Their texts are
// their own, so one that is refused is their fault and is thrown with the reason, which a test
// reports as its failure.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"

#include <optional>
#include <stdexcept>
#include <string>

// A game through the game's own set-up; "startpos" stands for the start position.
inline TChessGame GameFromFen(const std::string& fen) {
    TChessGame game;
    std::string error;
    if (!SetUpGameFromFen(game, fen == "startpos" ? StartFen : fen, error))
        throw std::invalid_argument("no position a game can stand in: " + fen + ": " + error);
    return game;
}

// The position of the FEN, written through the board control's properties as a host writes it,
// whether or not a game can stand in it: the board must answer for any position. Its record
// starts there, its move counters are a new game's.
template <typename Board>
void SetUpBoardFromFen(Board& board, const std::string& fen) {
    std::string error;
    const std::optional<FenPosition> position = ParseFen(fen == "startpos" ? StartFen : fen, error);
    if (!position)
        throw std::invalid_argument("no FEN: " + fen + ": " + error);
    // A new game first: the en passant property takes no None.
    board.ResetGame();
    board.SetPosition(position->Placement);
    board.SetWhiteToMove(position->WhiteToMove);
    board.SetCastlingAllowed(position->Castling);
    board.SetEnPassant(position->EnPassant);
}
