#include "ChessBrd/model/ChessGame.h"

#include <algorithm>
#include <vector>

bool TChessGame::MoveBack() {
    return FWhiteToMove ? GoToPosition(FCurrentMove - 1, false) : GoToPosition(FCurrentMove, true);
}

bool TChessGame::MoveForward() {
    return FWhiteToMove ? GoToPosition(FCurrentMove, false) : GoToPosition(FCurrentMove + 1, true);
}

bool TChessGame::GoToPosition(int move, bool white) {
    std::int64_t order = PlyOf(move, white);
    if (order > PlyOf(FLastMove, FLastWhite) || order < PlyOf(FFirstMove, FFirstWhite))
        return false;
    const MoveInfo& entry = RecordEntry(move, white);
    // A host that turned the side to move on the record's first position left the other
    // side's entry unwritten: there is nothing to show there.
    if (entry.Placement.size() != 64)
        return false;

    FCurrentMove = move;
    FWhiteToMove = white;
    std::string old = Position();
    std::copy_n(entry.Placement.begin(), 64, Board.begin() + 1);
    Board[65] = '\0';
    FEnPassant = entry.EnPassantSq;
    FCastlingAllowed = entry.Castling;
    FHalfMoveClock = entry.HalfMoveClock;
    ReportChangedSince(old);
    FShownMove = move;
    FShownWhite = white;
    return true;
}

void TChessGame::ReportChangedSince(const std::string& old) {
    std::vector<Square> changed;
    for (int sq = A8; sq <= H1; ++sq)
        if (old[std::size_t(sq - 1)] != Board[sq])
            changed.push_back(Square(sq));
    Report().SquaresChanged(changed);
}
