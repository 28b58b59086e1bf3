// The formulas against values worked out apart from the code, in Python from lichess's
// published formulas:
//   wp = lambda cp: 50 + 50 * (2 / (1 + math.exp(-0.00368208 * max(-1000, min(1000, cp)))) - 1)
//   acc = lambda b, a: 100 if a >= b else max(0, min(100,
//         103.1668100711649 * math.exp(-0.04354415386753951 * (b - a)) - 3.166924740191411 + 1))

#include "ChessBrd/review/WinChances.h"

#include <gtest/gtest.h>

namespace {

struct WinPercentCase {
    PositionEval Eval;
    double Expected;
};

TEST(WinChances, WinPercentFollowsTheCurveClampedAtAThousandCentipawns) {
    // A score of 100 gives 2 / (1 + exp(-0.368208)) - 1 = 0.18205, and 50 + 50 * 0.18205 = 59.10.
    // Past 1000 either way the curve is flat, so 1500 expects the value of 1000. A mate or
    // checkmate expects one of the same two ends, and its sign or winner decides which.
    const WinPercentCase cases[] = {
        {PositionEval::OfCentipawns(0), 50.0},
        {PositionEval::OfCentipawns(100), 59.10258971916128},
        {PositionEval::OfCentipawns(-300), 24.88744990616516},
        {PositionEval::OfCentipawns(1000), 97.54474363414323},
        {PositionEval::OfCentipawns(1500), 97.54474363414323},
        {PositionEval::OfCentipawns(-2500), 2.4552563658567763},
        {PositionEval::OfMateIn(3), 97.54474363414323},
        {PositionEval::OfMateIn(-1), 2.4552563658567763},
        {PositionEval::OfCheckmate(true), 97.54474363414323},
        {PositionEval::OfCheckmate(false), 2.4552563658567763},
    };
    for (const WinPercentCase& c : cases)
        EXPECT_NEAR(WinPercent(c.Eval), c.Expected, 1e-9) << EvalText(c.Eval);
}

TEST(WinChances, MoveAccuracyIsFullWithoutADropAndNeverBelowZero) {
    struct Case {
        double Before;
        double After;
        double Expected;
    };
    // A drop of 5 gives 103.1668 * exp(-0.21772) - 2.1669 = 80.815. A drop of 100 gives about
    // -0.84, which the lower clamp turns into 0. A gain counts as no drop.
    const Case cases[] = {
        {60, 60, 100.0},
        {60, 70, 100.0},
        {60, 55, 80.81529992041436},
        {50, 45.2, 81.5411340680818},
        {80, 50, 25.772047746869696},
        {100, 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MoveAccuracy(c.Before, c.After), c.Expected, 1e-9)
            << c.Before << " to " << c.After;
}

TEST(WinChances, EvaluationsAreWrittenAsPgnCommentsWriteThem) {
    // The case of -5 needs its minus sign kept although the whole-pawn part is zero, and its
    // hundredths padded to two digits. A mate carries its sign after the #, and a checkmate is
    // written as the game's result.
    const std::pair<PositionEval, const char*> cases[] = {
        {PositionEval::OfCentipawns(35), "0.35"},  {PositionEval::OfCentipawns(-120), "-1.20"},
        {PositionEval::OfCentipawns(-5), "-0.05"}, {PositionEval::OfCentipawns(0), "0.00"},
        {PositionEval::OfMateIn(3), "#3"},         {PositionEval::OfMateIn(-3), "#-3"},
        {PositionEval::OfCheckmate(false), "0-1"},
    };
    for (const auto& [eval, text] : cases)
        EXPECT_EQ(EvalText(eval), text);
}

} // namespace
