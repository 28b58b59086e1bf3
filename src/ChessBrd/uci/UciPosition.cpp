#include "ChessBrd/uci/UciPosition.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"

namespace {

// The first ply, since the last capture or pawn move, of an unbroken run of recorded positions
// that ends with the one on show.
Ply FirstReversiblePly(const TChessGame& game) {
    const Ply current = PlyOf(game.CurrentMove(), game.WhiteToMove());
    Ply first = current;
    while (current - first < game.HalfMoveClock() &&
           game.RecordEntry(first - 1).Placement.size() == 64)
        --first;
    return first;
}

} // namespace

std::string UciPositionCommand(const TChessGame& game) {
    const Ply current = PlyOf(game.CurrentMove(), game.WhiteToMove());
    const Ply first = FirstReversiblePly(game);
    if (first == current)
        return "position fen " + FenOfGame(game);
    const MoveInfo& start = game.RecordEntry(first);
    std::string command = "position fen " +
                          ToFen({start.Placement, WhiteOfPly(first), start.Castling,
                                 start.EnPassantSq, start.HalfMoveClock, MoveOfPly(first)}) +
                          " moves";
    // None of them captures or promotes: a pawn move would have reset the clock.
    for (Ply ply = first; ply < current; ++ply) {
        const Move move = game.RecordEntry(ply).Move;
        command += ' ';
        command += SquareName(move.From) + SquareName(move.To);
    }
    return command;
}
