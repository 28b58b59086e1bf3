/*
 * Runs fixed-depth searches over a table of positions and compares the best move, score, node
 * count and best line with stored values. Each row gets an engine of its own, which may first
 * search another position so that what it keeps from that search can affect the next. The engine's
 * results are read back after the search of the row's position, so that search has to come last.
 * The comparisons are exact, which makes the test sensitive to changes in move order and pruning
 * as well as in evaluation.
 */
#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// The search's recorded answers: a change meant only to make the engine faster must leave every
// row as it is, and a row that differs names the position where the search went another way.
struct RecordedSearch {
    // This search runs to the row's Depth too, and its own answer is not checked here.
    const char* Before; // searched first on the same engine, or nullptr for a new engine
    const char* Fen;
    int Depth;
    // Written as from-square and to-square: castling is the king's move, as in e1g1, and a
    // promotion adds the piece letter, as in d7d8q.
    const char* Move;
    // Seen from the side to move, so a good score for Black is positive when Black is to move. A
    // mate counts 10000 less the plies to it: c2c1q mates at once for Black and scores 10000 - 1 =
    // 9999.
    int Score;
    // The most sensitive column, since a search can reach the same answer by another route. The
    // position after 1.d4 Nf6 2.c4 e6 3.Nc3 d5 stands in the table twice with the same move, score
    // and line, but takes 1076433 nodes on a new engine and 1076399 after an earlier search, 34
    // fewer.
    std::uint64_t Nodes;
    // Starts with Move. Its length need not equal Depth: a mate in one ends it after a single
    // move, while the row that opens with g4f4 h2g2 runs to 14 moves at depth 6.
    const char* Line;
};

const RecordedSearch Recorded[] = {
    // The bench suite, each on a new engine.
    {nullptr, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 6, "e2e4", 3, 250570,
     "e2e4 b8c6 d2d4 d7d5 e4d5 d8d5"},
    {nullptr, "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -", 6, "f1b5", 9, 772047,
     "f1b5 g8f6 d2d3 f8d6 b1c3 e8g8"},
    {nullptr, "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6", 6, "g1f3", 25, 657455,
     "g1f3 b8c6 d2d4 c5d4 f3d4 e7e5"},
    {nullptr, "rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq -", 6, "e2e3", -19,
     1076433, "e2e3 f8b4 c1d2 b4c3 d2c3 b8c6"},
    {nullptr, "r1bq1rk1/pp2b1pp/n1pp1n2/3P1p2/2P1p3/2N1P2N/PP2BPPP/R1BQ1RK1 b - -", 6, "c8d7", -9,
     776178, "c8d7 c1d2 c6d5 c4d5 a6c5 h3f4"},
    {nullptr, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 6, "e2a6", -10,
     5863863, "e2a6 b4c3 d2c3 e6d5 e4d5 h3g2"},
    {nullptr, "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -", 6, "c3d5", 46,
     3626042, "c3d5 e7d8 g5f6 g7f6 b2b4 g4f3 e2f3"},
    {nullptr, "r3k2r/2pb1ppp/2pp1q2/p7/1nP1B3/1P2P3/P2N1PPP/R2QK2R w KQkq a6", 6, "e1g1", 54,
     2570480, "e1g1 f6c3 a2a3 b4d3 d2f3 d3e5 f3e5 c3e5"},
    {nullptr, "4rrk1/2p1b1p1/p1p3q1/4p3/2P2n1p/1P1NR2P/PB3PP1/3R1QK1 b - -", 6, "f4d3", -73, 785221,
     "f4d3 f1d3 g6d3 e3d3 e7c5 d1d2 c5f2 d2f2 f8f2 g1f2"},
    {nullptr, "r3qbrk/6p1/2b2pPp/p3pP1Q/PpPpP2P/3P1B2/2PB3K/R5R1 w - -", 6, "a1a2", -22, 804560,
     "a1a2 c6a4 g1a1 a4c2 a2c2 a5a4"},
    {nullptr, "7r/2p3k1/1p1p1qp1/1P1Bp3/p1P2r1P/P7/4R3/Q4RK1 w - -", 6, "f1f4", -386, 292305,
     "f1f4 f6f4 e2e4 f4g3 g1h1 h8h4 e4h4 g3h4 h1g1"},
    {nullptr, "3r3k/2r4p/1p1b3q/p4P2/P2Pp3/1B2P3/3BQ1RP/6K1 w - -", 6, "e2g4", 276, 1360158,
     "e2g4 d6h2 g1f1 h2g3 g4e4 h6h1 f1e2 d8c8"},
    {nullptr, "2r4r/1p4k1/1Pnp4/3Qb1pq/8/4BpPp/5P2/2RR1BK1 w - -", 6, "f1b5", -253, 5423865,
     "f1b5 h3h2 g1h1 h5h3 d5f3 g5g4 f3g2 h3g2 h1g2"},
    {nullptr, "4q1bk/6b1/7p/p1p4p/PNPpP2P/KN4P1/3Q4/4R3 b - -", 6, "c5b4", 92, 735898,
     "c5b4 a3b2 e8a4 d2d3 g8c4 d3c4 a4a3 b2b1"},
    {nullptr, "2q3r1/1r2pk2/pp3pp1/2pP3p/P1Pb1BbP/1P4Q1/R3NPP1/4R1K1 w - -", 6, "e2d4", 96, 947013,
     "e2d4 c5d4 a2d2 g6g5 h4g5 f6g5"},
    {nullptr, "1r2r2k/1b4q1/pp5p/2pPp1p1/P3Pn2/1P1B1Q1P/2R3P1/4BR1K b - -", 6, "g7g6", 37, 4012237,
     "g7g6 c2d2 b7d5 e4d5 e5e4 d3e4 e8e4"},
    {nullptr, "r3kbbr/pp1n1p1P/3ppnp1/q5N1/1P1pP3/P1N1B3/2P1QP2/R3KB1R b KQkq b3", 6, "a5e5", -200,
     1479981, "a5e5 h7g8q h8g8 g5f3 d4e3 f3e5 e3f2 e2f2 d6e5"},
    {nullptr, "1r4k1/4ppb1/2n1b1qp/pB4p1/1n1BP1P1/7P/2PNQPK1/3RN3 w - -", 6, "d4g7", -13, 519891,
     "d4g7 g6g7 b5c6 b4c6 g2g1 c6d4"},
    {nullptr, "3r4/ppq1ppkp/4bnp1/2pN4/2P1P3/1P4P1/PQ3PBP/R4K2 b - -", 6, "e6d5", -27, 573863,
     "e6d5 c4d5 g7g8 f1g1 b7b5 a1c1"},
    {nullptr, "5rr1/4n2k/4q2P/P1P2n2/3B1p2/4pP2/2N1P3/1RR1K2Q w - -", 6, "b1b6", 667, 483246,
     "b1b6 e6c4 b6b4 c4a6 c2e3 f5d4"},
    {nullptr, "q5k1/5ppp/1r3bn1/1B6/P1N2P2/BQ2P1P1/5K1P/8 b - -", 6, "a8d5", -148, 927271,
     "a8d5 f2g1 f6a1 b5c6 d5h1 g1h1 b6b3"},
    {nullptr, "r1b2k1r/5n2/p4q2/1ppn1Pp1/3pp1p1/NP2P3/P1PPBK2/1RQN2R1 w - -", 6, "e2g4", -381,
     6167764, "e2g4 f7e5 g4e2 f6f5 f2e1 e5f3 e2f3 e4f3"},
    {nullptr, "rnbqkbnr/ppp2ppp/8/1B1pp3/4P3/8/PPPP1PPP/RNBQK1NR b KQkq -", 6, "c7c6", 37, 1397615,
     "c7c6 b5d3 d5e4 d3e4 f7f5 e4f3 g8f6"},
    {nullptr, "6k1/1R3p2/6p1/2Bp3p/3P2q1/P7/1P2rQ1K/5R2 b - -", 6, "g4f4", 14, 326932,
     "g4f4 h2g2 f4g4 g2h2 g4f4 h2g2 f4g4 g2h2 g4f4 h2g2 f4g4 g2h2 e2f2 f1f2"},
    {nullptr, "r1bqkbnr/pppp1Bpp/2n5/4p3/4P3/8/PPPP1PPP/RNBQK1NR b KQkq -", 6, "e8f7", 191, 1204640,
     "e8f7 b1c3 g8f6 d2d3 f7g8 g1f3 f8d6"},
    {nullptr, "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 6, "c4c5", -499,
     2931289, "c4c5 b6c5 b4c5 a3c5 g1h1 b2a1q d1a1 g6e4 f1c1"},
    {nullptr, "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 6, "d7c8q", 388, 865332,
     "d7c8q d8c8 e1f2 b7b5 c4d3 f8g8"},
    {nullptr, "8/3P4/8/8/8/6k1/8/2K5 w - -", 6, "d7d8q", 900, 44432,
     "d7d8q g3f4 d8d4 f4f5 c1b2 f5e6 b2c3"},
    {nullptr, "8/8/8/8/8/4k3/2p5/4K3 b - -", 6, "c2c1q", 9999, 3683, "c2c1q"},
    {nullptr, "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 6, "b4c4", -28, 122951,
     "b4c4 h5h7 b5b6 c7b6 a5b6 h4g3 b6c6"},
    {nullptr, "8/8/1p2k1p1/3p3p/1p1P1P1P/1P2PK2/8/8 w - -", 6, "e3e4", 175, 4705,
     "e3e4 b6b5 e4d5 e6d5 f3e3 d5d6 e3e4"},
    {nullptr, "8/p2B4/PkP5/4p1pK/4Pb1p/5P2/8/8 w - -", 6, "h5g6", -249, 16128,
     "h5g6 b6c7 g6f7 c7b6 f7e6 b6a6"},
    {nullptr, "8/6pk/2b1Rp2/3r4/1R1B2PP/P5K1/8/2r5 b - -", 6, "c6d7", -281, 810564,
     "c6d7 e6e7 c1c6 b4b7 d5d4 b7d7"},
    {nullptr, "1r5k/2pq2p1/3p3p/p1pP4/4QP2/PP1R3P/6PK/8 w - -", 6, "d3e3", 23, 861978,
     "d3e3 d7f7 e4c4 h6h5 h2g3 b8e8"},
    {nullptr, "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - -", 6, "d1d8", 9999, 44546, "d1d8"},
    {nullptr, "4k3/8/8/8/8/8/4P3/4K3 w - -", 6, "e2e4", 289, 4783, "e2e4 e8d7 e1d2 d7e6 d2c3 e6e5"},
    {nullptr, "3k4/8/3K4/8/8/8/8/7R w - -", 6, "h1h8", 9999, 54000, "h1h8"},
    {nullptr, "8/5pk1/6p1/8/3Q4/6PK/5P2/3q4 w - -", 6, "d4d1", 901, 216550,
     "d4d1 g6g5 h3g4 f7f6 f2f4 g7g6"},
    // Met in play: 1.d4 Nf6 2.c4 e6.
    {nullptr, "rnbqkb1r/pppp1ppp/4pn2/8/2PP4/8/PP2PPPP/RNBQKBNR w KQkq -", 6, "b1c3", -19, 601779,
     "b1c3 d7d5 e2e3 b8c6 g1f3 f8d6"},
    // Met in play at moves 11 and 12 of that opening, among the slowest searches of the game.
    {nullptr, "2kr3r/pppbqpp1/2n1pn1p/2Pp4/3P4/2BBPN2/PPQ2PPP/R3K2R w KQ -", 6, "b2b4", -40,
     3728831, "b2b4 e7e8 e1g1 g7g5 b4b5 c6e7"},
    {nullptr, "2krq2r/pppb1pp1/2n1pn1p/2Pp4/1P1P4/2BBPN2/P1Q2PPP/R3K2R w KQ -", 6, "e1g1", -40,
     2914565, "e1g1 g7g5 b4b5 c6e7 a2a4 g5g4"},
    // The line of one search orders the moves of the next.
    {"rnbqkb1r/pppp1ppp/4pn2/8/2PP4/8/PP2PPPP/RNBQKBNR w KQkq -",
     "rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq -", 6, "e2e3", -19, 1076399,
     "e2e3 f8b4 c1d2 b4c3 d2c3 b8c6"},
};

// Joins the moves with single spaces and none at either end, the form the table uses; an empty
// line gives an empty string.
std::string LineText(std::span<const EngineMove> line) {
    std::string text;
    for (EngineMove move : line) {
        if (!text.empty())
            text += ' ';
        text += MoveText(move);
    }
    return text;
}

TEST(EngineSearchRecord, EveryPositionGivesItsRecordedMoveScoreNodesAndLine) {
    for (const RecordedSearch& row : Recorded) {
        // Adds the position to each failure in this pass of the loop, as the checks below do not
        // name it themselves.
        SCOPED_TRACE(row.Fen);
        // A new engine for each row keeps the node counts independent of the order of the rows.
        // One shared engine would carry over state from the row before, which only Before is meant
        // to do.
        TTestEngine linked;
        if (row.Before)
            linked.Search(row.Before, row.Depth);
        // Has to run before the three checks below, which read what this search left in the
        // engine. EXPECT rather than ASSERT lets a changed row show all its differences and the
        // later rows still run.
        EXPECT_EQ(linked.Search(row.Fen, row.Depth), row.Score);
        EXPECT_EQ(MoveText(linked.Engine().BestMove()), row.Move);
        // Counts this search alone. In the row with a Before, the first search takes 601779 nodes
        // on a new engine, yet 1076399 is expected here and not the sum of both, 1678178.
        EXPECT_EQ(linked.Engine().Nodes(), row.Nodes);
        EXPECT_EQ(LineText(linked.Engine().BestLine()), row.Line);
    }
}

} // namespace
