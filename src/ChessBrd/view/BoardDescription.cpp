#include "ChessBrd/view/BoardDescription.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/pgn/San.h"

#include <cctype>

namespace {

std::string Outcome(const TChessGame& game) {
    const std::string result = PgnResult(game);
    if (result == "1-0")
        return "White wins";
    if (result == "0-1")
        return "Black wins";
    if (result == "1/2-1/2")
        return "Draw";
    return game.WhiteToMove() ? "White to move" : "Black to move";
}

// The piece a pawn became stands on its target in the position on show.
char PromotionOf(const TChessGame& game, const MoveInfo& before) {
    const char moved = before.Placement[before.FromSq - 1];
    const int rank = TChessGame::RankOfSquare(before.ToSq);
    if (std::toupper(static_cast<unsigned char>(moved)) != 'P' || (rank != 1 && rank != 8))
        return 0;
    return char(std::toupper(static_cast<unsigned char>(game.BoardSlots()[before.ToSq])));
}

// "1. e4" or "1... e5"; empty when the position on show is the record's first.
std::string LastMove(const TChessGame& game) {
    const Ply shown = PlyOf(game.ShownMove(), game.ShownWhite());
    if (shown <= PlyOf(game.FirstMove(), game.FirstWhite()))
        return {};
    const int move = MoveOfPly(shown - 1);
    const bool white = WhiteOfPly(shown - 1);
    const MoveInfo& before = game.RecordEntry(move, white);
    if (before.Placement.size() != 64)
        return {};
    const TChessGame position =
        GameOfPosition({before.Placement, white, before.Castling, before.EnPassantSq});
    if (!position.IsLegalByRules(before.FromSq, before.ToSq))
        return {};
    return std::to_string(move) + (white ? ". " : "... ") +
           MoveToSan(position, {before.FromSq, before.ToSq, PromotionOf(game, before)});
}

} // namespace

std::string BoardDescription(const TChessGame& game) {
    const std::string lastMove = LastMove(game);
    return Outcome(game) + (lastMove.empty() ? "" : ". Last move: " + lastMove);
}
