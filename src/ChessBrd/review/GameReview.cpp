/*
 * Replays a recorded game from the initial position and has each position evaluated, by the rules
 * where the game has ended and by the analyser elsewhere. ReviewGame collects positions and moves
 * in step, so that move i lies between positions i and i + 1. JudgeMoves then marks the moves from
 * neighbouring evaluations and fills in both sides' summaries. A review that stops early keeps and
 * sums up what it reached.
 */
#include "ChessBrd/review/GameReview.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/pgn/San.h"

#include <algorithm>

namespace {

// The evaluation of a position in which the game has ended by the rules; nothing while it
// goes on.
std::optional<PositionEval> EvalByRules(const TChessGame& game) {
    const std::string result = PgnResult(game);
    if (result == "1-0" || result == "0-1")
        return PositionEval::OfCheckmate(result == "1-0");
    if (result == "1/2-1/2")
        return PositionEval::OfCentipawns(0);
    return std::nullopt;
}

std::optional<ReviewedPosition> ReviewPosition(const TChessGame& game, TPositionAnalyser& analyser,
                                               std::string& error) {
    if (const std::optional<PositionEval> eval = EvalByRules(game))
        return ReviewedPosition{*eval, std::nullopt, {}};
    const std::optional<PositionAnalysis> analysis = analyser.Analyse(game, error);
    if (!analysis)
        return std::nullopt;
    ReviewedPosition reviewed{analysis->Eval, analysis->Best, {}};
    // The notation is written from the position before the move, which game still shows here.
    if (analysis->Best)
        reviewed.BestSan = MoveToSan(game, *analysis->Best);
    return reviewed;
}

void CountJudgement(Judgement mark, SideSummary& side) {
    side.Inaccuracies += mark == Judgement::Inaccuracy;
    side.Mistakes += mark == Judgement::Mistake;
    side.Blunders += mark == Judgement::Blunder;
}

void JudgeMoves(GameReview& review) {
    GameEvals evals;
    for (const ReviewedPosition& position : review.Positions)
        evals.push_back(position.Eval);
    // Judging a move takes the evaluation after it as well, hence the second bound.
    for (std::size_t i = 0; i < review.Moves.size() && i + 1 < evals.size(); ++i) {
        ReviewedMove& move = review.Moves[i];
        // With no best move the comparison is unequal, so the move is judged. A move equal to the
        // best one keeps the Good it was created with.
        if (review.Positions[i].Best != move.Played)
            move.Mark = JudgeMove(evals[i], evals[i + 1], move.White);
        CountJudgement(move.Mark, move.White ? review.White : review.Black);
    }
    review.White.Accuracy = GameAccuracy(evals, true);
    review.Black.Accuracy = GameAccuracy(evals, false);
    review.White.AverageCentipawnLoss = AverageCentipawnLoss(evals, true);
    review.Black.AverageCentipawnLoss = AverageCentipawnLoss(evals, false);
}

std::string StopPlace(const TChessGame& replay) {
    // Dots mean that Black is to move: "at move 12..." comes after White's 12th move.
    return "at move " + std::to_string(replay.CurrentMove()) + (replay.WhiteToMove() ? "" : "...");
}

} // namespace

std::string ReviewRefusal(const TChessGame& game) {
    if (game.LastPly() == game.FirstPly())
        return "The game has no moves.";
    const MoveInfo& first = game.RecordEntry(game.FirstPly());
    // ReviewGame replays on a default TChessGame, so the record must begin at the same ply, with
    // the same placement and castling rights, for its moves to fit.
    if (game.FirstPly() != PlyOf(1, true) || first.Placement != TChessGame().Position() ||
        first.Castling != AllCastlingRights)
        return "The game starts from a set-up position.";
    return {};
}

GameReview ReviewGame(const TChessGame& game, TPositionAnalyser& analyser,
                      const ReviewProgress& progress, const std::atomic<bool>* cancel) {
    GameReview review;
    review.Problem = ReviewRefusal(game);
    if (!review.Problem.empty())
        return review;
    // One more than the moves, as the position after the last move is reviewed too.
    const int total = int(game.LastPly() - game.FirstPly()) + 1;
    TChessGame replay;
    for (Ply ply = game.FirstPly(); ply <= game.LastPly(); ++ply) {
        if (cancel && cancel->load()) {
            review.Problem = "Cancelled " + StopPlace(replay) + ".";
            break;
        }
        std::string error;
        const std::optional<ReviewedPosition> position = ReviewPosition(replay, analyser, error);
        if (!position) {
            review.Problem = "Stopped " + StopPlace(replay) + ": " + error + ".";
            break;
        }
        review.Positions.push_back(*position);
        if (progress)
            progress(int(review.Positions.size()), total);
        // The last position has no move to replay. Only this exit marks the review complete; the
        // other two set Problem.
        if (ply == game.LastPly()) {
            review.Complete = true;
            break;
        }
        const Move move = game.RecordEntry(ply).Move;
        // Number, side and notation all describe the position before the move, so they are taken
        // before replay makes it.
        review.Moves.push_back({replay.CurrentMove(), replay.WhiteToMove(), MoveToSan(replay, move),
                                move, Judgement::Good});
        replay.MakeMoveByRules(move);
    }
    // A move whose position after it was not reviewed stays unjudged, and out.
    const std::size_t judged = review.Positions.empty() ? 0 : review.Positions.size() - 1;
    // Stopping at the sixth position leaves 5 positions and 5 moves, of which 4 moves stay. A
    // complete review has one position more than moves and drops none.
    review.Moves.resize(std::min(review.Moves.size(), judged));
    JudgeMoves(review);
    return review;
}
