// The review over a game: the analyser asked once a position in order, the game's end judged by
// the rules, and a review that stops (a failing engine, Cancel) keeping what it did.

#include "ChessBrd/review/GameReview.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"
#include "ChessBrd/pgn/San.h"

#include <gtest/gtest.h>

namespace {

TChessGame GameOfMoves(std::initializer_list<const char*> moves) {
    TChessGame game;
    for (const char* san : moves) {
        std::string error;
        game.MakeMoveByRules(*MoveFromSan(game, san, error));
    }
    return game;
}

// Gives the scripted evaluations in turn, with the first legal move as the best; fails once
// the script runs out.
class TScriptedAnalyser : public TPositionAnalyser {
public:
    explicit TScriptedAnalyser(std::vector<int> centipawns) : Script(std::move(centipawns)) {}

    std::string Description() const override { return "script"; }
    std::optional<PositionAnalysis> Analyse(const TChessGame& game, std::string& error) override {
        Asked.push_back(FenOfGame(game));
        if (Asked.size() > Script.size()) {
            error = "the script ran out";
            return std::nullopt;
        }
        return PositionAnalysis{PositionEval::OfCentipawns(Script[Asked.size() - 1]),
                                game.LegalMovesByRules().front()};
    }

    std::vector<int> Script;
    std::vector<std::string> Asked;
};

const TChessGame FoolsMate = GameOfMoves({"f3", "e5", "g4", "Qh4#"});

TEST(GameReview, EachPositionAnalysedInOrderAndTheMateJudgedByTheRules) {
    TScriptedAnalyser analyser({20, -30, -150, -900});
    std::vector<std::pair<int, int>> progress;
    const GameReview review = ReviewGame(
        FoolsMate, analyser, [&](int done, int total) { progress.emplace_back(done, total); });

    ASSERT_TRUE(review.Complete) << review.Problem;
    ASSERT_EQ(analyser.Asked.size(), 4u); // not the mate on the board
    EXPECT_EQ(analyser.Asked[0], StartFen);
    ASSERT_EQ(review.Positions.size(), 5u);
    EXPECT_EQ(review.Positions[4].Eval, PositionEval::OfCheckmate(false));
    EXPECT_FALSE(review.Positions[4].Best.has_value());
    EXPECT_EQ(review.Positions[0].BestSan, "a4"); // the first legal move, in SAN
    EXPECT_EQ(progress.back(), std::make_pair(5, 5));
    EXPECT_EQ(progress.size(), 5u);

    ASSERT_EQ(review.Moves.size(), 4u);
    EXPECT_EQ(review.Moves[3].San, "Qh4#");
    EXPECT_EQ(review.Moves[3].Number, 2);
    EXPECT_FALSE(review.Moves[3].White);
    // g4 drops White from -150 to -900; the mate that follows is Black's, and no fault.
    EXPECT_EQ(review.Moves[2].Mark, Judgement::Blunder);
    EXPECT_EQ(review.Moves[1].Mark, Judgement::Good);
    EXPECT_EQ(review.White.Blunders, 1);
    EXPECT_EQ(review.Black.Blunders + review.Black.Mistakes + review.Black.Inaccuracies, 0);
    EXPECT_TRUE(review.White.Accuracy && review.Black.Accuracy);
}

TEST(GameReview, TheBestMoveIsNeverMarked) {
    // a4 is the scripted best move and drops White from 0 to -500.
    TScriptedAnalyser analyser({0, -500, -500});
    const GameReview review = ReviewGame(GameOfMoves({"a4", "e5"}), analyser);
    ASSERT_TRUE(review.Complete);
    EXPECT_EQ(review.Moves[0].Mark, Judgement::Good);
}

TEST(GameReview, AFailingEngineStopsTheReviewWhereItFailed) {
    TScriptedAnalyser analyser({20, -30});
    const GameReview review = ReviewGame(FoolsMate, analyser);
    EXPECT_FALSE(review.Complete);
    EXPECT_EQ(review.Problem, "Stopped at move 2: the script ran out.");
    EXPECT_EQ(review.Positions.size(), 2u);
    ASSERT_EQ(review.Moves.size(), 1u); // the move whose position after it was reviewed
    EXPECT_EQ(review.Moves[0].San, "f3");
    EXPECT_FALSE(review.Black.Accuracy.has_value());
}

TEST(GameReview, CancelStopsBeforeTheNextPosition) {
    TScriptedAnalyser analyser({20, -30, -150, -900});
    std::atomic<bool> cancel = false;
    const GameReview review = ReviewGame(
        FoolsMate, analyser, [&](int done, int) { cancel = done == 2; }, &cancel);
    EXPECT_FALSE(review.Complete);
    EXPECT_EQ(review.Problem, "Cancelled at move 2.");
    EXPECT_EQ(analyser.Asked.size(), 2u);
    EXPECT_EQ(review.Moves.size(), 1u);
}

TEST(GameReview, AGameWithoutMovesOrFromASetUpPositionIsRefused) {
    TChessGame setUp;
    ASSERT_TRUE(SetUpGameFromFen(setUp, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"));
    setUp.MakeMoveByRules(Move{E2, E4});
    const std::pair<TChessGame, const char*> cases[] = {
        {TChessGame(), "The game has no moves."},
        {setUp, "The game starts from a set-up position."},
    };
    for (const auto& [game, refusal] : cases) {
        TScriptedAnalyser analyser({0, 0});
        const GameReview review = ReviewGame(game, analyser);
        EXPECT_EQ(ReviewRefusal(game), refusal);
        EXPECT_EQ(review.Problem, refusal);
        EXPECT_FALSE(review.Complete);
        EXPECT_TRUE(analyser.Asked.empty());
    }
    EXPECT_EQ(ReviewRefusal(FoolsMate), "");
}

} // namespace
