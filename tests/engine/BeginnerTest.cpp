/*
 * Tests the beginner's choice of move over ranges of fixed seeds. BeginnersMove makes a new engine
 * and a new beginner for each call, so nothing carries over from one choice to the next, and the
 * counts over many seeds can be held against loose bounds.
 */
#include "ChessBrd/engine/Beginner.h"

#include "ChessBrd/engine/EngineNotation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The text must be a valid position, because the parsed result is dereferenced directly.
std::string BeginnersMove(std::uint32_t seed, const std::string& fen) {
    TChessEngine engine;
    TBeginner beginner(seed);
    const std::optional<EngineMove> move = beginner.ChooseMove(engine, *EnginePositionFromFen(fen));
    return move ? MoveText(*move) : "none";
}

// Every move it plays scores within the margin of the best; it varies its choice, and one seed
// always gives the same game.
TEST(Beginner, PlaysAtRandomWithinTheMarginOfTheBest) {
    const std::string fen = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -";
    TChessEngine engine;
    std::map<std::string, int> scores;
    for (const TChessEngine::ScoredMove& move : engine.ScoreEveryMove(*EnginePositionFromFen(fen)))
        scores[MoveText(move.Move)] = move.Score;
    // The map is ordered by move text, so the best score has to be searched for by value.
    const int best = std::max_element(scores.begin(), scores.end(), [](auto& a, auto& b) {
                         return a.second < b.second;
                     })->second;
    std::set<std::string> played;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const std::string move = BeginnersMove(seed, fen);
        // Checked before the lookup below, since operator[] would add an unknown move with score
        // 0.
        ASSERT_TRUE(scores.contains(move)) << move;
        EXPECT_GE(scores[move], best - TBeginner::Margin) << move;
        EXPECT_EQ(BeginnersMove(seed, fen), move);
        played.insert(move);
    }
    EXPECT_GT(played.size(), 3u);
    // Shows that the margin excludes something here; otherwise the check in the loop would hold
    // for whatever move was played.
    const bool someMoveOutsideTheMargin =
        std::any_of(scores.begin(), scores.end(),
                    [&](auto& move) { return move.second < best - TBeginner::Margin; });
    EXPECT_TRUE(someMoveOutsideTheMargin);
}

// A queen left en prise is taken most of the time, but not always.
TEST(Beginner, MissesSomeCaptures) {
    const std::string fen = "4k3/8/8/3q4/8/4N3/PPP5/4K3 w - -";
    int taken = 0;
    for (std::uint32_t seed = 0; seed < 60; ++seed)
        taken += BeginnersMove(seed, fen) == "e3d5";
    // Between 21 and 59 captures out of 60 seeds pass.
    EXPECT_GT(taken, 20);
    EXPECT_LT(taken, 60);
}

TEST(Beginner, HasNoMoveWhenMated) {
    EXPECT_EQ(BeginnersMove(1, "7k/6Q1/6K1/8/8/8/8/8 b - -"), "none");
}

} // namespace
