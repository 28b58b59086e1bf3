/*
 * Builds one spoken sentence from the game's result, or the side to move, and the recorded move
 * before the position on show.
 */
#include "ChessBrd/view/BoardDescription.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"

namespace {

std::string Outcome(const TChessGame& game) {
    const std::string result = PgnResult(game);
    if (result == "1-0")
        return "White wins";
    if (result == "0-1")
        return "Black wins";
    if (result == "1/2-1/2")
        return "Draw";
    // Any result but the three above counts as a game still going on.
    return game.WhiteToMove() ? "White to move" : "Black to move";
}

// "1. e4" or "1... e5"; empty when the position on show is the record's first.
std::string LastMove(const TChessGame& game) {
    const Ply before = game.ShownPly() - 1;
    if (before < game.FirstPly())
        return {};
    // Without a SAN the description ends after the outcome, rather than with a bare move number.
    const std::string san = RecordedMoveSan(game, before);
    if (san.empty())
        return {};
    return std::to_string(MoveOfPly(before)) + (WhiteOfPly(before) ? ". " : "... ") + san;
}

} // namespace

std::string BoardDescription(const TChessGame& game) {
    const std::string lastMove = LastMove(game);
    return Outcome(game) + (lastMove.empty() ? "" : ". Last move: " + lastMove);
}
