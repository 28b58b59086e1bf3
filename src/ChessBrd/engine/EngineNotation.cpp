/*
 * Turns FEN text into engine positions, either after parsing alone or by way of a game set up from
 * it, and engine moves into text.
 */
#include "ChessBrd/engine/EngineNotation.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"

#include <algorithm>

namespace {

// A FEN tells nothing of earlier placements, so none are filled in.
EnginePosition EnginePositionOf(const FenPosition& fen) {
    EnginePosition position;
    std::copy_n(fen.Placement.begin(), position.Placement.size(), position.Placement.begin());
    position.WhiteToMove = fen.WhiteToMove;
    position.Castling = fen.Castling;
    position.EnPassant = fen.EnPassant;
    return position;
}

} // namespace

std::optional<EnginePosition> EnginePositionFromFen(const std::string& fen) {
    std::optional<FenPosition> parsed = ParseFen(fen == "startpos" ? StartFen : fen);
    if (!parsed)
        return std::nullopt;
    return EnginePositionOf(*parsed);
}

std::optional<EnginePosition> ReachablePositionFromFen(const std::string& fen, std::string& error) {
    TChessGame game;
    if (!SetUpGameFromFen(game, fen, error))
        return std::nullopt;
    return EnginePositionOf(game.FenFields());
}

std::string MoveText(EngineMove move) {
    // Engine squares count from 0 at a8, board squares from 1: engine 52 becomes 53, e2.
    std::string text = SquareName(Square(move.From + 1)) + SquareName(Square(move.To + 1));
    // The blank fills the pawn's slot, so knight (1) gives n and queen (4) gives q.
    if (move.Flags & mfPromotion)
        text += " nbrq"[move.PromoteTo];
    return text;
}
