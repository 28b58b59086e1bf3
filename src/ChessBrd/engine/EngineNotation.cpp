#include "ChessBrd/engine/EngineNotation.h"

#include "ChessBrd/model/Fen.h"

#include <algorithm>

std::optional<EnginePosition> EnginePositionFromFen(const std::string& fen) {
    std::optional<FenPosition> parsed = ParseFen(fen == "startpos" ? StartFen : fen);
    if (!parsed)
        return std::nullopt;
    EnginePosition position;
    std::copy_n(parsed->Placement.begin(), position.Placement.size(), position.Placement.begin());
    position.WhiteToMove = parsed->WhiteToMove;
    position.Castling = parsed->Castling;
    position.EnPassant = parsed->EnPassant;
    return position;
}

std::string MoveText(EngineMove move) {
    std::string text = SquareName(Square(move.From + 1)) + SquareName(Square(move.To + 1));
    if (move.Flags & mfPromotion)
        text += " nbrq"[move.PromoteTo];
    return text;
}
