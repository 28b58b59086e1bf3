#include "ChessBrd/uci/UciPosition.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"

#include <cctype>

namespace {

const MoveInfo& EntryOfPly(const TChessGame& game, Ply ply) {
    return game.RecordEntry(MoveOfPly(ply), WhiteOfPly(ply));
}

// The first ply, since the last capture or pawn move, of an unbroken run of recorded positions
// that ends with the one on show.
Ply FirstReversiblePly(const TChessGame& game) {
    const Ply current = PlyOf(game.CurrentMove(), game.WhiteToMove());
    Ply first = current;
    while (current - first < game.HalfMoveClock() &&
           EntryOfPly(game, first - 1).Placement.size() == 64)
        --first;
    return first;
}

// No capture and no pawn move lies between the two placements: one piece went from one square
// to another, or the king castled, moving the rook with it.
std::string MoveBetween(const std::string& before, const std::string& after) {
    int from = -1;
    int to = -1;
    for (int square = 0; square < 64; ++square) {
        if (before[square] == after[square])
            continue;
        const bool king = std::toupper(static_cast<unsigned char>(
                              before[square] != ' ' ? before[square] : after[square])) == 'K';
        if (after[square] == ' ' && (from < 0 || king))
            from = square;
        else if (after[square] != ' ' && (to < 0 || king))
            to = square;
    }
    return SquareName(Square(from + 1)) + SquareName(Square(to + 1));
}

} // namespace

std::string UciPositionCommand(const TChessGame& game) {
    const Ply current = PlyOf(game.CurrentMove(), game.WhiteToMove());
    const Ply first = FirstReversiblePly(game);
    if (first == current)
        return "position fen " + FenOfGame(game);
    const MoveInfo& start = EntryOfPly(game, first);
    std::string command = "position fen " +
                          ToFen({start.Placement, WhiteOfPly(first), start.Castling,
                                 start.EnPassantSq, start.HalfMoveClock, MoveOfPly(first)}) +
                          " moves";
    for (Ply ply = first; ply < current; ++ply)
        command += " " + MoveBetween(EntryOfPly(game, ply).Placement,
                                     ply + 1 < current ? EntryOfPly(game, ply + 1).Placement
                                                       : game.Position());
    return command;
}
