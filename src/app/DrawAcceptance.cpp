#include "DrawAcceptance.h"

#include "ChessBrd/arbiter/GameArbiter.h"
#include "ChessBrd/engine/ChessEngine.h"

#include <memory>

namespace {

// The search scores for the side to move; the computer may be either.
int ComputerScore(const TGameArbiter& arbiter) {
    const auto engine = std::make_unique<TChessEngine>();
    engine->ChooseMove(arbiter.PositionNow(), DrawJudgingDepth);
    const bool computerToMove = arbiter.Game().WhiteToMove() != arbiter.UserPlaysWhite();
    return computerToMove ? engine->LastScore() : -engine->LastScore();
}

} // namespace

bool ComputerAcceptsDraw(const TGameArbiter& arbiter, bool ownEngineJudges) {
    return ownEngineJudges && ComputerScore(arbiter) <= DrawAcceptedAtScore;
}
