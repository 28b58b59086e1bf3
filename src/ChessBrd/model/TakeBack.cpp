#include "ChessBrd/model/ChessGame.h"

#include <algorithm>
#include <vector>

bool TChessGame::MoveBack() {
    return GoToPly(CurrentPly() - 1);
}

bool TChessGame::MoveForward() {
    return GoToPly(CurrentPly() + 1);
}

bool TChessGame::GoToPosition(int move, bool white) {
    return GoToPly(PlyOf(move, white));
}

bool TChessGame::GoToPly(Ply ply) {
    if (ply > FLastPly || ply < FFirstPly)
        return false;
    const MoveInfo& entry = RecordEntry(ply);
    // A host that turned the side to move on the record's first position left the other
    // side's entry unwritten: there is nothing to show there.
    if (entry.Placement.size() != 64)
        return false;

    FCurrentMove = MoveOfPly(ply);
    FWhiteToMove = WhiteOfPly(ply);
    std::string old = Position();
    std::copy_n(entry.Placement.begin(), 64, Board.begin() + 1);
    Board[65] = '\0';
    FEnPassant = entry.EnPassantSq;
    FCastlingAllowed = entry.Castling;
    FHalfMoveClock = entry.HalfMoveClock;
    ReportChangedSince(old);
    FShownPly = ply;
    return true;
}

void TChessGame::ReportChangedSince(const std::string& old) {
    std::vector<Square> changed;
    for (int sq = A8; sq <= H1; ++sq)
        if (old[std::size_t(sq - 1)] != Board[sq])
            changed.push_back(Square(sq));
    Report().SquaresChanged(changed);
}
