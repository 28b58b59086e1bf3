// A UCI engine program as the analyser: its scores turned to White's view, bounds and lines
// without a score passed over, and an engine that ends, talks nonsense or cannot run given up on
// with the reason.

#include "ChessBrd/review/UciAnalyser.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/San.h"
#include "ChessBrd/review/GameReview.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const std::string Scripted = REVIEW_ENGINES "/scripted_uci.py";

TChessGame FoolsMate() {
    TChessGame game;
    for (const char* san : {"f3", "e5", "g4", "Qh4#"}) {
        std::string error;
        game.MakeMoveByRules(*MoveFromSan(game, san, error));
    }
    return game;
}

GameReview ReviewWithThirdGo(const char* thirdGo) {
    setenv("SCRIPTED_UCI_THIRD_GO", thirdGo, 1);
    TUciAnalyser analyser({.Depth = 3});
    std::string error;
    EXPECT_TRUE(analyser.Start(Scripted, error)) << error;
    EXPECT_EQ(analyser.Description(), "Scripted, depth 3");
    return ReviewGame(FoolsMate(), analyser);
}

TEST(UciAnalyser, ScoresFromWhitesViewUntilTheEngineEnds) {
    const GameReview review = ReviewWithThirdGo("exit");
    EXPECT_FALSE(review.Complete);
    EXPECT_EQ(review.Problem, "Stopped at move 2: Scripted stopped answering.");
    ASSERT_EQ(review.Positions.size(), 2u);
    EXPECT_EQ(review.Positions[0].Eval, PositionEval::OfCentipawns(30));
    EXPECT_EQ(review.Positions[0].BestSan, "f3");
    // Black to move mates in 2: the lower bound before it is no score.
    EXPECT_EQ(review.Positions[1].Eval, PositionEval::OfMateIn(-2));
    EXPECT_EQ(review.Positions[1].BestSan, "e5");
    ASSERT_EQ(review.Moves.size(), 1u);
}

TEST(UciAnalyser, AnIllegalBestMoveStopsTheReview) {
    const GameReview review = ReviewWithThirdGo("illegal");
    EXPECT_EQ(review.Problem, "Stopped at move 2: Scripted gave no score or no legal move.");
    EXPECT_EQ(review.Positions.size(), 2u);
}

TEST(UciAnalyser, AProgramThatCannotRunOrIsNoEngine) {
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/engine", "cannot run /nonexistent/engine: No such file or directory"},
        {"true", "true did not answer as a UCI engine"},
    };
    for (const auto& [program, reason] : cases) {
        TUciAnalyser analyser({.MoveTimeMs = 10});
        std::string error;
        EXPECT_FALSE(analyser.Start(program, error));
        EXPECT_EQ(error, reason);
    }
}

} // namespace
