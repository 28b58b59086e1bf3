#include "GameTesting.h"

namespace {

struct PublishedCount {
    const char* Fen;
    int Depth;
    std::uint64_t Nodes;
};

// Published perft counts of positions without promotions at these depths, where the board's
// single promotion piece cannot make a difference.
const PublishedCount Counts[] = {
    {"startpos", 4, 197281},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3, 97862},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 4, 43238},
};

TEST(BoardPerft, MatchesThePublishedCounts) {
    TChessGame board;
    for (const PublishedCount& count : Counts) {
        ASSERT_TRUE(SetUpFen(board, count.Fen));
        std::string before = BoardFen(board);
        EXPECT_EQ(BoardPerft(board, count.Depth), count.Nodes) << count.Fen;
        EXPECT_EQ(BoardFen(board), before) << "perft must leave the position as it found it";
    }
}

TEST(BoardPerft, DivideSplitsTheTotalByRootMove) {
    TChessGame board;
    ASSERT_TRUE(SetUpFen(board, "startpos"));
    std::vector<std::pair<std::string, std::uint64_t>> divide = BoardDivide(board, 2);
    ASSERT_EQ(divide.size(), 20u);
    for (const auto& [move, nodes] : divide)
        EXPECT_EQ(nodes, 20u) << move;
    EXPECT_FALSE(SetUpFen(board, "not a position"));
}

} // namespace
