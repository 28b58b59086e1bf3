#include "ChessBrd/openings/OpeningKey.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/San.h"

#include <algorithm>
#include <vector>

namespace {

// The squares from which a pawn of the side to move could take on the en passant square.
std::vector<Square> EnPassantTakers(const FenPosition& position) {
    const int file = TChessGame::FileOfSquare(position.EnPassant);
    const int rank = TChessGame::RankOfSquare(position.EnPassant) + (position.WhiteToMove ? -1 : 1);
    const char pawn = position.WhiteToMove ? 'P' : 'p';
    std::vector<Square> takers;
    for (int side : {-1, 1}) {
        const Square from = TChessGame::SquareOfFileRank(file + side, rank);
        if (from != None && position.Placement[from - 1] == pawn)
            takers.push_back(from);
    }
    return takers;
}

// Most double steps have no pawn beside them, and the rules are asked only about those that do.
bool CanTakeEnPassant(const FenPosition& position) {
    const std::vector<Square> takers = EnPassantTakers(position);
    if (takers.empty())
        return false;
    const TChessGame game = GameOfPosition(position);
    return std::any_of(takers.begin(), takers.end(),
                       [&](Square from) { return game.IsLegalByRules(from, position.EnPassant); });
}

// Cuts the two move counters off a FEN.
std::string FirstFourFields(const std::string& fen) {
    std::size_t end = fen.size();
    for (int field = 0; field < 2; ++field)
        end = fen.rfind(' ', end - 1);
    return fen.substr(0, end);
}

} // namespace

std::string OpeningKey(const FenPosition& position) {
    FenPosition keyed{position.Placement, position.WhiteToMove, position.Castling, None};
    if (TChessGame::IsEnPassantRank(position.EnPassant) && CanTakeEnPassant(position))
        keyed.EnPassant = position.EnPassant;
    return FirstFourFields(ToFen(keyed));
}
