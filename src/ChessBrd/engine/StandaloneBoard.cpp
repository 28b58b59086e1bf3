/*
 * Fills a board's fields from a FEN text, lends them to an engine by address, and spells the
 * engine's moves as text.
 */
#include "ChessBrd/engine/StandaloneBoard.h"

#include "ChessBrd/engine/Fen.h"

#include <cstring>

namespace {

constexpr char StartFen[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

} // namespace

bool TStandaloneBoard::SetFen(const std::string& fen) {
    std::optional<FenPosition> position = ParseFen(fen == "startpos" ? StartFen : fen);
    if (!position)
        return false;
    // Squares count from 1: the blank pads index 0 and the 64 placement letters fill 1 to 64.
    Board[0] = ' ';
    std::memcpy(Board + 1, position->Placement.data(), 64);
    Board[65] = '\0';
    WhiteToMove = position->WhiteToMove;
    CastlingAllowed = position->Castling;
    EnPassant = position->EnPassant;
    return true;
}

void TStandaloneBoard::LinkTo(TChessEngine& engine) const {
    // These are addresses, not copies, so this board must outlive the engine's use of the link.
    engine.BoardLink = {Board,        &WhiteToMove,      &ComputerPlaysWhite, &ComputerPlaysBlack,
                        &SearchDepth, &ThinkingPriority, &CastlingAllowed,    &EnPassant};
}

std::string MoveText(EngineMove move) {
    // Engine squares count from 0, Square from 1.
    std::string text = SquareName(Square(move.From + 1)) + SquareName(Square(move.To + 1));
    // PromoteTo indexes the letters: 1 gives n, 4 gives q.
    if (move.Flags & mfPromotion)
        text += " nbrq"[move.PromoteTo];
    return text;
}
