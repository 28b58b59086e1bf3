/*
 * Checks BoardPerft against known totals and BoardDivide for its split by root move and its names
 * for promotions. Each test builds its own game from FEN. The counting works on the very game it
 * is given, so the first test also compares the FEN before and after.
 */
#include "GameTesting.h"

#include <algorithm>

namespace {

struct PublishedCount {
    const char* Fen;
    int Depth;
    std::uint64_t Nodes;
};

// Published perft counts, which count a promotion once for each piece.
const PublishedCount Counts[] = {
    {"startpos", 4, 197281},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3, 97862},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 4, 43238},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
    {"r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 3, 9467},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
};

TEST(BoardPerft, MatchesThePublishedCounts) {
    for (const PublishedCount& count : Counts) {
        TChessGame board = GameFromFen(count.Fen);
        std::string before = BoardFen(board);
        EXPECT_EQ(BoardPerft(board, count.Depth), count.Nodes) << count.Fen;
        EXPECT_EQ(BoardFen(board), before) << "perft must leave the position as it found it";
    }
}

TEST(BoardPerft, DivideSplitsTheTotalByRootMove) {
    TChessGame board = GameFromFen("startpos");
    std::vector<std::pair<std::string, std::uint64_t>> divide = BoardDivide(board, 2);
    ASSERT_EQ(divide.size(), 20u);
    // Each of White's 20 first moves leaves Black 20 replies, so the entries add up to 400.
    for (const auto& [move, nodes] : divide)
        EXPECT_EQ(nodes, 20u) << move;
    EXPECT_FALSE(SetUpGameFromFen(board, "not a position"));
}

TEST(BoardPerft, DivideNamesEveryPromotionPiece) {
    TChessGame board = GameFromFen("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    std::vector<std::string> names;
    for (const auto& [move, nodes] : BoardDivide(board, 1))
        names.push_back(move);
    for (const char* promotion :
         {"b7a8q", "b7a8r", "b7a8b", "b7a8n", "b7b8q", "b7b8r", "b7b8b", "b7b8n"})
        EXPECT_NE(std::ranges::find(names, promotion), names.end()) << promotion;
    // The pawn can take on a8 or step to b8, with four pieces each; the king has d1, f1, d2, e2
    // and f2. The exact size also rules out extra entries.
    EXPECT_EQ(names.size(), 8u + 5u) << "eight promotions and five king moves";
}

} // namespace
