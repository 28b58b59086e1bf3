/*
 * Tests the engine's move generators together with making and unmaking moves. Generated lists may
 * hold illegal moves; EngineMakeMove decides, and when it returns false the board must be as it
 * was before. Most tests load a position, pick or walk the generated entries, and compare the
 * board or its fields afterwards. Squares count from a8 at 0 to h1 at 63, and the castling rights
 * are bits: 1 and 2 for White's king and queen side, 4 and 8 for Black's.
 */
#include "ChessBrd/engine/BenchSuite.h"
#include "engine/EngineFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace {

std::vector<std::string> Texts(const std::vector<EngineMove>& moves) {
    std::vector<std::string> texts;
    for (EngineMove move : moves)
        texts.push_back(MoveText(move));
    return texts;
}

// The rights alone put both castlings at the end of the list, after the 20 ordinary moves,
// although pieces stand between king and rooks. LegalMoves tries every entry and so drops these
// two.
TEST(EngineGeneration, StartPositionListsCastlingFromRightsButRefusesIt) {
    TTestEngine linked;
    linked.Load("startpos");
    linked.Engine().GenerateMoves();
    auto entries = linked.Engine().MovesAtPly();
    // Must stop the test on failure, since entries 20 and 21 are read next.
    ASSERT_EQ(entries.size(), 22u);
    EXPECT_EQ(MoveText(entries[20].Move), "e1g1");
    EXPECT_EQ(MoveText(entries[21].Move), "e1c1");
    EXPECT_EQ(entries[20].Move.Flags, mfCastle);
    EXPECT_EQ(linked.LegalMoves().size(), 20u);
}

TEST(EngineGeneration, PromotionsComeKnightFirstWithTheirKeys) {
    TTestEngine linked;
    linked.Load("1n2k3/P7/1P6/8/8/8/8/4K3 w - -");
    linked.Engine().GenerateMoves();
    // Splitting keeps the generation order within each list, which the indexes below rely on.
    std::vector<MoveEntry> promotions;
    std::vector<MoveEntry> others;
    for (const MoveEntry& entry : linked.Engine().MovesAtPly())
        (entry.Move.Flags & mfPromotion ? promotions : others).push_back(entry);
    // a7xb8 (capture) and a7-a8 (step), four pieces each; b6-b7 stays one ordinary move.
    ASSERT_EQ(promotions.size(), 8u);
    // Entries 0 to 3 are the capture and 4 to 7 the step, each from knight (1) to queen (4). The
    // key depends on the new piece alone: entry 3 and entry 7 both have 1000040, whether or not a
    // knight is taken.
    for (std::size_t i = 0; i < promotions.size(); ++i) {
        EXPECT_EQ(promotions[i].Move.PromoteTo, i % 4 + 1);
        EXPECT_EQ(promotions[i].SortKey, 1000000 + 10 * int(i % 4 + 1));
    }
    EXPECT_EQ(MoveText(promotions[0].Move), "a7b8n");
    EXPECT_EQ(promotions[0].Move.Flags, mfPawnMove | mfCapture | mfPromotion);
    EXPECT_EQ(MoveText(promotions[7].Move), "a7a8q");
    EXPECT_EQ(promotions[7].Move.Flags, mfPawnMove | mfPromotion);
    // Reaching the seventh rank must not be expanded into four promotions.
    int sevenRankSteps = 0;
    for (const MoveEntry& entry : others)
        sevenRankSteps += MoveText(entry.Move) == "b6b7";
    EXPECT_EQ(sevenRankSteps, 1);
}

TEST(EngineGeneration, EnPassantCapturesAndUnmakesThePawnBeside) {
    TTestEngine linked;
    // White's pawn on e5 may take the pawn on d5 by moving to the empty square d6, so the captured
    // piece is not on the destination square.
    linked.Load("4k3/8/8/3pP3/8/8/8/4K3 w - d6");
    EngineMove capture = linked.Generated("e5d6");
    EXPECT_EQ(capture.Flags, mfPawnMove | mfCapture | mfEnPassant);
    linked.Engine().GenerateMoves();
    for (const MoveEntry& entry : linked.Engine().MovesAtPly()) {
        if (entry.Move == capture) {
            EXPECT_EQ(entry.SortKey, 1000060);
        }
    }
    // A copy of the whole board, so that the comparison after unmaking also covers the captured
    // pawn and the en passant target.
    const EngineBoard before = linked.Position();
    ASSERT_TRUE(linked.Engine().EngineMakeMove(capture));
    EXPECT_EQ(linked.Position().SquareKind[27], PieceNone); // d5
    EXPECT_EQ(linked.Position().SquareKind[19], PiecePawn); // d6
    linked.Engine().EngineUnmakeMove();
    EXPECT_EQ(linked.Position(), before);
}

// Allowed is the answer expected from EngineMakeMove; the castling itself is expected in the
// generated list in every case.
struct CastlingCase {
    const char* Fen;
    const char* Move;
    bool Allowed;
};

// The king may not start on, cross or reach an attacked square, and the squares between king and
// rook must be empty. On the queen side the king does not touch the b-file, so an attack on b1 or
// b8 is no obstacle, while a piece standing on b1 is.
TEST(EngineGeneration, CastlingTestsPathAndCheck) {
    const CastlingCase cases[] = {
        {"4k3/8/8/8/8/8/8/R3K2R w KQ -", "e1c1", true},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ -", "e1g1", true},
        {"1r2k3/8/8/8/8/8/8/R3K2R w KQ -", "e1c1", true},  // b1 attacked
        {"4k3/8/8/8/8/8/8/RN2K2R w KQ -", "e1c1", false},  // b1 occupied
        {"2r1k3/8/8/8/8/8/8/R3K2R w KQ -", "e1c1", false}, // c1 attacked
        {"3rk3/8/8/8/8/8/8/R3K2R w KQ -", "e1c1", false},  // d1 attacked
        {"4k3/8/8/8/8/7n/8/R3K2R w KQ -", "e1g1", false},  // g1 attacked
        {"4kr2/8/8/8/8/8/8/R3K2R w KQ -", "e1g1", false},  // f1 attacked
        {"4k3/8/8/8/8/8/8/R3K1NR w KQ -", "e1g1", false},  // g1 occupied
        {"4r1k1/8/8/8/8/8/8/R3K2R w KQ -", "e1g1", false}, // in check
        {"r3k2r/8/8/8/8/8/8/4K3 b kq -", "e8c8", true},
        {"r3k2r/8/8/8/8/8/8/1R2K3 b kq -", "e8c8", true},  // b8 attacked
        {"r3k2r/8/8/8/8/8/8/2R1K3 b kq -", "e8c8", false}, // c8 attacked
        {"r3k2r/8/8/8/8/8/8/5RK1 b kq -", "e8g8", false},  // f8 attacked
        {"r3k2r/8/8/8/8/8/8/4R1K1 b kq -", "e8g8", false}, // in check
    };
    TTestEngine linked;
    for (const CastlingCase& test : cases) {
        linked.Load(test.Fen);
        const EngineBoard before = linked.Position();
        // Found even where castling is not allowed, because the list follows the rights; the
        // refusal has to come from making the move.
        EngineMove castle = linked.Generated(test.Move);
        EXPECT_EQ(castle.Flags, mfCastle) << test.Fen;
        bool made = linked.Engine().EngineMakeMove(castle);
        EXPECT_EQ(made, test.Allowed) << test.Fen << " " << test.Move;
        if (made)
            linked.Engine().EngineUnmakeMove();
        // Holds on both paths: after a refusal, and after a castling made and unmade.
        EXPECT_EQ(linked.Position(), before) << test.Fen;
    }
}

TEST(EngineGeneration, RightsFollowKingsAndRooks) {
    TTestEngine linked;
    // A capture on a corner clears the owner's right as well as the mover's.
    linked.Load("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    ASSERT_TRUE(linked.Engine().EngineMakeMove(linked.Generated("a1a8")));
    // From 15, the rook leaving a1 takes away 2 and the capture on a8 takes away 8, which leaves 1
    // and 4.
    EXPECT_EQ(linked.Position().CastleRights, 1 | 4);
    linked.Engine().EngineUnmakeMove();
    ASSERT_TRUE(linked.Engine().EngineMakeMove(linked.Generated("e1f1")));
    // The unmade capture has brought all four rights back, and the king's step then removes both
    // of White's.
    EXPECT_EQ(linked.Position().CastleRights, 4 | 8);
}

TEST(EngineGeneration, EnPassantTargetOnlyAfterADoubleStep) {
    TTestEngine linked;
    linked.Load("4k3/8/8/8/8/8/4P3/4K3 w - -");
    ASSERT_TRUE(linked.Engine().EngineMakeMove(linked.Generated("e2e4")));
    // The square passed over is recorded although Black has no pawn that could capture there: row
    // 5 from the top, column 4, so 5 * 8 + 4 = 44.
    EXPECT_EQ(linked.Position().EpTarget, 44); // e3
    ASSERT_TRUE(linked.Engine().EngineMakeMove(linked.Generated("e8d8")));
    // The target lasts for one reply; a king move that has nothing to do with it clears it.
    EXPECT_EQ(linked.Position().EpTarget, -1);
}

// Every flag combination the generators produce, each made and unmade.
TEST(EngineGeneration, UnmakeRestoresTheWholeBoard) {
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 b kq -",
        "r3k2r/1P4P1/8/8/3pP3/8/1p4p1/R3K2R b KQkq e3",
        "rnbqkb1r/ppp1p1pp/5n2/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6",
    };
    // These must all turn up below, so that the round trip is known to have covered them. For
    // example, 21 is an en passant capture and 49 a promotion by capture.
    const std::uint8_t combinations[] = {0, 1, 2, 16, 24, 17, 21, 48, 49};
    std::set<int> seen;
    TTestEngine linked;
    for (const char* fen : fens) {
        linked.LoadAndPrepare(fen);
        const EngineBoard before = linked.Position();
        linked.Engine().GenerateMoves();
        // Copied before the loop, because moves are made and unmade while the entries are walked.
        std::vector<MoveEntry> entries(linked.Engine().MovesAtPly().begin(),
                                       linked.Engine().MovesAtPly().end());
        for (const MoveEntry& entry : entries) {
            // A refused move needs no unmaking: the board must already equal the snapshot, and the
            // flags are not counted as seen.
            if (!linked.Engine().EngineMakeMove(entry.Move)) {
                EXPECT_EQ(linked.Position(), before) << fen << " refused " << MoveText(entry.Move);
                continue;
            }
            // Without this, a comparison blind to the move would let the check after unmaking pass
            // for nothing.
            EXPECT_NE(linked.Position(), before);
            seen.insert(entry.Move.Flags);
            linked.Engine().EngineUnmakeMove();
            EXPECT_EQ(linked.Position(), before) << fen << " " << MoveText(entry.Move);
        }
    }
    for (std::uint8_t flags : combinations)
        EXPECT_TRUE(seen.contains(flags)) << int(flags);
}

TEST(EngineGeneration, PositionsOutsideTheModelStayOnTheBoard) {
    TTestEngine linked;
    // Pawns on their last rank move nowhere; a pawn on its first rank takes no double step.
    linked.Load("P3k2p/8/8/8/8/8/8/p3K2P w - -");
    // The order is part of the expectation: starting squares, and the king's destinations, run
    // from a8 towards h1. The pawn on a8 adds nothing, and the one on h1 gives h1h2 but not h1h4.
    EXPECT_EQ(Texts(linked.LegalMoves()),
              (std::vector<std::string>{"e1d2", "e1e2", "e1f2", "e1d1", "e1f1", "h1h2"}));
    linked.Load("P3k2p/8/8/8/8/8/8/p3K2P b - -");
    EXPECT_EQ(Texts(linked.LegalMoves()),
              (std::vector<std::string>{"e8d8", "e8f8", "e8d7", "e8e7", "e8f7", "h8h7"}));
    // An en passant square off its rank is ignored.
    linked.Load("4k3/8/8/8/8/8/8/PP2K3 w - h1");
    EXPECT_EQ(linked.Position().EpTarget, -1);
    // Without the pawn that passed it, an en passant square would let a pawn take a rook.
    linked.Load("4k3/8/8/2Pr4/8/8/8/4K3 w - d6");
    // A rook stands on d5 where the passing pawn should be, so the target is dropped; the next
    // position has the pawn there and keeps it.
    EXPECT_EQ(linked.Position().EpTarget, -1);
    linked.Load("4k3/8/8/2Pp4/8/8/8/4K3 w - d6");
    EXPECT_EQ(linked.Position().EpTarget, D6 - 1);
}

TEST(EngineGeneration, LoadDropsRightsWithoutTheirPieces) {
    struct RightsCase {
        const char* Fen;
        int Rights;
    };
    // A right stays only while the king and that rook, both of its owner's colour, stand on their
    // home squares. In the third case White's king is on f1 and Black's a8 is empty, which leaves
    // 4. In the fourth the h-file rooks belong to the other side, so both king-side rights go and
    // 2 and 8 remain.
    const RightsCase cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", 15},
        {"r3k3/8/8/8/8/8/8/4K2R w KQkq -", 1 | 8},
        {"1r2k2r/8/8/8/8/8/8/R4K1R w KQkq -", 4},
        {"r3k2R/8/8/8/8/8/8/R3K2r w KQkq -", 2 | 8},
    };
    TTestEngine linked;
    for (const RightsCase& test : cases) {
        linked.Load(test.Fen);
        EXPECT_EQ(linked.Position().CastleRights, test.Rights) << test.Fen;
    }
}

// The tactical list is the full list's captures and promotions, in the same order with the
// same keys, whichever pieces the tactical generator passes over.
TEST(EngineGeneration, TacticalListIsTheFullListsCapturesAndPromotions) {
    // The pawn positions added below include a5xb6 and b3xa4 for White, and the same board with
    // Black to move gives a4xb3 and b6xa5.
    std::vector<std::string> positions(BenchPositions().begin(), BenchPositions().end());
    // Pawns capturing from the edge files towards the middle, and from next to them outwards.
    positions.push_back("4k3/8/1p4p1/P6P/p6p/1P4P1/8/4K3 w - -");
    positions.push_back("4k3/8/1p4p1/P6P/p6p/1P4P1/8/4K3 b - -");
    TTestEngine linked;
    for (const std::string& fen : positions) {
        linked.Load(fen);
        linked.Engine().GenerateMoves();
        // Collected before GenerateTactical runs, since both generators leave their moves in the
        // list that MovesAtPly reads. Pairing text with key makes a difference in order, in keys
        // or in the moves themselves fail the comparison.
        std::vector<std::pair<std::string, std::int32_t>> expected;
        for (const MoveEntry& entry : linked.Engine().MovesAtPly())
            if (entry.Move.Flags & (mfCapture | mfPromotion))
                expected.emplace_back(MoveText(entry.Move), entry.SortKey);
        linked.Engine().GenerateTactical();
        std::vector<std::pair<std::string, std::int32_t>> tactical;
        for (const MoveEntry& entry : linked.Engine().MovesAtPly())
            tactical.emplace_back(MoveText(entry.Move), entry.SortKey);
        EXPECT_EQ(tactical, expected) << fen;
    }
}

} // namespace
