/*
 * Copies a game's current state and its earlier placements into an EnginePosition, and turns an
 * engine move back into a game Move. Engine squares count from 0 and game squares from 1, so both
 * ways shift by one.
 */
#include "ChessBrd/engine/GamePosition.h"

#include "ChessBrd/model/ChessGame.h"

#include <algorithm>

namespace {

std::vector<EnginePosition::PlacementLetters> EarlierPlacements(const TChessGame& game) {
    std::vector<EnginePosition::PlacementLetters> earlier;
    // Stops short of the current ply, whose placement the position carries itself.
    for (Ply ply = game.FirstPly(); ply < game.CurrentPly(); ++ply) {
        const std::string& placement = game.RecordEntry(ply).Placement;
        if (placement.size() != EnginePosition::PlacementLetters().size())
            continue; // never written
        earlier.emplace_back();
        std::copy(placement.begin(), placement.end(), earlier.back().begin());
    }
    return earlier;
}

Square SquareOfEngineSquare(std::uint8_t engineSquare) {
    return Square(engineSquare + 1);
}

} // namespace

EnginePosition EnginePositionOfGame(const TChessGame& game) {
    EnginePosition position;
    // The slots are indexed by Square, so the copy starts at A8 rather than at slot 0.
    std::copy_n(game.BoardSlots().begin() + A8, position.Placement.size(),
                position.Placement.begin());
    position.WhiteToMove = game.WhiteToMove();
    position.Castling = game.CastlingAllowed();
    position.EnPassant = game.EnPassant();
    position.Earlier = EarlierPlacements(game);
    return position;
}

Move MoveOfEngineMove(EngineMove move) {
    // PromoteTo is a piece code: 1 picks 'n', 4 picks 'q'.
    return {SquareOfEngineSquare(move.From), SquareOfEngineSquare(move.To),
            (move.Flags & mfPromotion) ? " nbrq"[move.PromoteTo] : char(0)};
}
