#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

struct EvaluationCase {
    const char* Fen;
    int Score;
};

TEST(EngineEvaluation, ScoresFromTheSideToMove) {
    const EvaluationCase cases[] = {
        {"startpos", 0},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq -", 0},
        // Pawn 108, passed 216, isolated without opposing pawn -30, kings -5 each.
        {"4k3/8/8/8/4P3/8/8/4K3 w - -", 294},
        {"4k3/8/8/8/4P3/8/8/4K3 b - -", -294},
    };
    TTestEngine linked;
    for (const EvaluationCase& test : cases) {
        linked.LoadAndPrepare(test.Fen);
        EXPECT_EQ(linked.Engine().Evaluate(), test.Score) << test.Fen;
    }
}

TEST(EngineEvaluation, StartPositionSumsMaterialAndPlacement) {
    TTestEngine linked;
    linked.LoadAndPrepare("startpos");
    EXPECT_EQ(linked.Position().PlacementScore[ColourWhite], 3780);
    EXPECT_EQ(linked.Position().PlacementScore[ColourBlack], 3780);
}

// Differences between two positions cancel everything but the term under test.
int Difference(TTestEngine& linked, const char* fen, const char* baseFen) {
    linked.LoadAndPrepare(fen);
    int score = linked.Engine().Evaluate();
    linked.LoadAndPrepare(baseFen);
    return score - linked.Engine().Evaluate();
}

TEST(EngineEvaluation, PhaseThresholdIsInclusiveOnTheEndGameSide) {
    TTestEngine linked;
    // Black has queen and rook (1400): the White king on g1 uses the end-game table (-5), and
    // its f2, g2, h2 pawns get no shelter. With a knight more (1700): middle game, king 10.
    const int endGame =
        Difference(linked, "qr2k3/5ppp/8/8/8/8/5PPP/6K1 w - -", "qr2k3/5ppp/8/8/8/8/5PPP/8 w - -");
    EXPECT_EQ(endGame, -5);
    const int middleGame = Difference(linked, "qrn1k3/5ppp/8/8/8/8/5PPP/6K1 w - -",
                                      "qrn1k3/5ppp/8/8/8/8/5PPP/8 w - -");
    EXPECT_EQ(middleGame, 10 + 3 * 20);
}

TEST(EngineEvaluation, ShelterFollowsTheKingsWing) {
    struct ShelterCase {
        const char* King;
        int Shelter;
    };
    // Pawns f2, g2, h2 and a2, b2, c2 against a Black army above the threshold.
    const ShelterCase cases[] = {{"g1", 3 * 20}, {"b1", 3 * 20}, {"d1", 0}, {"e1", 0}};
    const std::string army = "qrn1k3/8/8/8/8/8/PPP2PPP/";
    TTestEngine linked;
    for (const ShelterCase& test : cases) {
        const int file = test.King[0] - 'a';
        const std::string rank = (file > 0 ? std::to_string(file) : "") + "K" +
                                 (file < 7 ? std::to_string(7 - file) : "");
        linked.LoadAndPrepare(army + rank + " w - -");
        const int kingEntry = linked.Position().PlacementScore[ColourWhite];
        // Strip the king's own table entry: rank 1 of the middle-game table.
        const int kingTable[8] = {-10, 0, 10, -20, 0, -20, 10, 0};
        const int pawnsAndMaterial = kingEntry - kingTable[file];
        linked.LoadAndPrepare(army + "8 w - -");
        EXPECT_EQ(pawnsAndMaterial - linked.Position().PlacementScore[ColourWhite], test.Shelter)
            << test.King;
    }
}

TEST(EngineEvaluation, BlackReadsTheTablesMirrored) {
    TTestEngine linked;
    // A Black pawn on d7 is worth what a White pawn on d2 is: 100 - 20.
    linked.LoadAndPrepare("4k3/3p4/8/8/8/8/8/4K3 w - -");
    const int blackPawn = linked.Position().PlacementScore[ColourBlack];
    linked.LoadAndPrepare("4k3/8/8/8/8/8/3P4/4K3 w - -");
    EXPECT_EQ(blackPawn, linked.Position().PlacementScore[ColourWhite]);
    EXPECT_EQ(blackPawn, 80 - 5);
}

TEST(EngineEvaluation, PawnStructureAndRookFiles) {
    const EvaluationCase terms[] = {
        // Pawns on d7 and e4 block each other's passage; both are isolated, with no opposing
        // pawn on their own files.
        {"4k3/3p4/8/8/4P3/8/8/4K3 w - -", 108 - 30 - (80 - 30)},
        // Doubled: each of e4 and e3 costs 5, both isolated (-30), both passed.
        {"4k3/8/8/8/4P3/4P3/8/4K3 w - -", 108 + 104 - 10 - 60 + 2 * (108 + 104)},
        // A rook on a file without pawns gains 15, with only an opposing pawn 10, with its own
        // pawn nothing. Kings cancel; Black's pawns are isolated and passed alike in all three.
        {"4k3/p7/8/8/8/8/8/R3K3 w - -", 500 + 10 - (100 - 30 + 2 * 100)},
        {"4k3/8/8/8/8/8/8/R3K3 w - -", 500 + 15},
        {"4k3/8/8/8/8/8/P7/R3K3 w - -", 500 + 100 - 30 + 2 * 100},
    };
    TTestEngine linked;
    for (const EvaluationCase& test : terms) {
        linked.LoadAndPrepare(test.Fen);
        EXPECT_EQ(linked.Engine().Evaluate(), test.Score) << test.Fen;
    }
}

// The bounded score may stand in for the exact one only on the same side of the window.
TEST(EngineEvaluation, BoundedScoreAgreesWithTheExactOneAboutTheWindow) {
    const char* positions[] = {
        "4k3/p7/8/8/8/8/8/R3K3 w - -",
        "r3k2r/p1p2ppp/8/8/8/8/PP3PPP/R3K2R b KQkq -",
        "3r3k/2r4p/1p1b3q/p4P2/P2Pp3/1B2P3/3BQ1RP/6K1 w - -",
        "1r4k1/4ppb1/2n1b1qp/pB4p1/1n1BP1P1/7P/2PNQPK1/3RN3 w - -",
    };
    TTestEngine linked;
    for (const char* fen : positions) {
        linked.LoadAndPrepare(fen);
        const int exact = linked.Engine().Evaluate();
        for (int alpha = exact - 40; alpha <= exact + 40; alpha += 5)
            for (int beta = alpha + 1; beta <= exact + 45; beta += 7) {
                const int bounded = linked.Engine().EvaluateAgainst(alpha, beta);
                EXPECT_EQ(bounded >= beta, exact >= beta) << fen << " " << alpha << " " << beta;
                EXPECT_EQ(bounded <= alpha, exact <= alpha) << fen << " " << alpha << " " << beta;
                if (exact > alpha && exact < beta) {
                    EXPECT_EQ(bounded, exact) << fen << " " << alpha << " " << beta;
                }
            }
    }
}

} // namespace
