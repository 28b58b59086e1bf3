/*
 * Adapts the engine's search to the analyser interface: the position is converted for the engine,
 * searched to the fixed depth, and its score and best move are converted back. Scores change from
 * the side to move's view to White's on the way.
 */
#include "ChessBrd/review/BuiltInAnalyser.h"

#include "ChessBrd/engine/ChessEngine.h"
#include "ChessBrd/engine/GamePosition.h"
#include "ChessBrd/model/ChessGame.h"

namespace {

// The engine's score is the side to move's, a mate beyond the threshold.
PositionEval EvalOfSearchScore(int score, bool whiteToMove) {
    const int side = whiteToMove ? 1 : -1;
    // A score 3 short of MateScore gives (3 + 1) / 2, mate in 2; one 2 above -MateScore gives 2 /
    // 2, mated in 1.
    if (score > MateThreshold)
        return PositionEval::OfMateIn(side * ((MateScore - score + 1) / 2));
    if (score < -MateThreshold)
        return PositionEval::OfMateIn(-side * ((MateScore + score) / 2));
    return PositionEval::OfCentipawns(side * score);
}

} // namespace

TBuiltInAnalyser::TBuiltInAnalyser(int depth)
    : Depth(depth), Engine(std::make_unique<TChessEngine>()) {}

TBuiltInAnalyser::~TBuiltInAnalyser() = default;

std::string TBuiltInAnalyser::Description() const {
    return "Kortalo, depth " + std::to_string(Depth);
}

std::optional<PositionAnalysis> TBuiltInAnalyser::Analyse(const TChessGame& game, std::string&) {
    // The search comes first: the score and move read below are its results.
    Engine->ChooseMove(EnginePositionOfGame(game), Depth);
    return PositionAnalysis{EvalOfSearchScore(Engine->LastScore(), game.WhiteToMove()),
                            MoveOfEngineMove(Engine->BestMove())};
}
