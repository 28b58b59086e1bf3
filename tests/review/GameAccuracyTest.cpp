// Game accuracy and average centipawn loss against an independent Python version of lichess's
// published definition: Win% of each position (the first one included), windows of
// max(2, min(8, moves // 10)) positions, the first repeated so that each move has one, each
// window's population standard deviation clamped to 0.5..12 as the move's weight; a side's
// accuracy the mean of the weighted mean and the harmonic mean (each accuracy at least 1) of
// its moves' accuracies. The loss a move is max(0, the mover's drop) of centipawns clamped to
// ±1000, its mean rounded down.

#include "ChessBrd/review/GameAccuracy.h"

#include <gtest/gtest.h>

namespace {

GameEvals EvalsOfCentipawns(std::initializer_list<int> centipawns) {
    GameEvals evals;
    for (int value : centipawns)
        evals.push_back(PositionEval::OfCentipawns(value));
    return evals;
}

// 30 moves, so that the window is 3 positions wide and its first window repeats once.
const GameEvals WanderingGame =
    EvalsOfCentipawns({15,  -45, -14, 5,  -82, -108, 6,  40, 41,  81,  109, 5,   40,  -77, 35, 129,
                       129, 75,  96,  35, -36, 27,   27, 45, 139, 159, 160, 141, 184, 284, 202});

TEST(GameAccuracy, VolatilityWeightedAndHarmonicMeansOfEachSide) {
    EXPECT_NEAR(*GameAccuracy(WanderingGame, true), 89.22426008267593, 1e-9);
    EXPECT_NEAR(*GameAccuracy(WanderingGame, false), 87.09627461007375, 1e-9);
    EXPECT_EQ(AverageCentipawnLoss(WanderingGame, true), 29);
    EXPECT_EQ(AverageCentipawnLoss(WanderingGame, false), 32);
}

TEST(GameAccuracy, MatesCountAsAThousandCentipawns) {
    GameEvals withMates = EvalsOfCentipawns({20, 30, -150, -120, -130, 400, 380, 390});
    withMates.push_back(PositionEval::OfMateIn(3));
    withMates.push_back(PositionEval::OfCheckmate(true));
    const GameEvals withCeiling =
        EvalsOfCentipawns({20, 30, -150, -120, -130, 400, 380, 390, 2000, 1000});
    for (const GameEvals& evals : {withMates, withCeiling}) {
        EXPECT_NEAR(*GameAccuracy(evals, true), 100.0, 1e-9);
        EXPECT_NEAR(*GameAccuracy(evals, false), 76.6843462088511, 1e-9);
        EXPECT_EQ(AverageCentipawnLoss(evals, true), 0);
        EXPECT_EQ(AverageCentipawnLoss(evals, false), 152);
    }
}

TEST(GameAccuracy, TheHarmonicMeanCountsAnAccuracyUnderOneAsOne) {
    // Black throws away the whole game: its one move's accuracy is 0, the weighted mean 0.
    EXPECT_NEAR(*GameAccuracy(EvalsOfCentipawns({0, -1000, 1000}), false), 0.5, 1e-9);
}

TEST(GameAccuracy, ASideWithoutAMoveHasNone) {
    const GameEvals oneMove = EvalsOfCentipawns({20, -400});
    EXPECT_TRUE(GameAccuracy(oneMove, true).has_value());
    EXPECT_FALSE(GameAccuracy(oneMove, false).has_value());
    EXPECT_FALSE(AverageCentipawnLoss(oneMove, false).has_value());
    EXPECT_FALSE(GameAccuracy(EvalsOfCentipawns({20}), true).has_value());
}

} // namespace
