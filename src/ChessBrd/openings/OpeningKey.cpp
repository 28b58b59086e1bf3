#include "ChessBrd/openings/OpeningKey.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/San.h"

#include <algorithm>

namespace {

// The square is empty, so a pawn's legal move to it can only take en passant.
bool CanTakeEnPassant(const FenPosition& position) {
    const TChessGame game = GameOfPosition(position);
    const char pawn = position.WhiteToMove ? 'P' : 'p';
    const std::vector<Move> moves = game.LegalMovesByRules();
    return std::any_of(moves.begin(), moves.end(), [&](const Move& move) {
        return move.To == position.EnPassant && game.BoardSlots()[move.From] == pawn;
    });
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
    if (position.EnPassant != None && CanTakeEnPassant(position))
        keyed.EnPassant = position.EnPassant;
    return FirstFourFields(ToFen(keyed));
}
