/*
 * Checks the engine's move generation by counting the leaves of complete move trees. One test
 * compares whole trees with fixed totals. The other plays random games to get varied positions,
 * splits each tree by its first move in both the engine and Stockfish, and compares the two
 * tables, so it needs Stockfish at hand.
 */
#include "engine/EngineFixture.h"
#include "support/Stockfish.h"

#include <future>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

struct PublishedCount {
    const char* Fen;
    int Depth;
    std::uint64_t Leaves;
};

const PublishedCount PublishedCounts[] = {
    {"startpos", 5, 4865609},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 4, 4085603},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 5, 674624},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 4, 422333},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 4, 2103487},
};

TEST(EnginePerft, MatchesPublishedCounts) {
    TTestEngine linked;
    for (const PublishedCount& count : PublishedCounts) {
        linked.Load(count.Fen);
        EXPECT_EQ(linked.Engine().Perft(count.Depth), count.Leaves) << count.Fen;
        // Perft plays its moves on the loaded position, so a ply other than 0 means that a move
        // was not taken back.
        EXPECT_EQ(linked.Position().Ply, 0) << count.Fen;
    }
}

std::map<std::string, std::uint64_t> EngineDivide(TTestEngine& linked, int depth) {
    std::map<std::string, std::uint64_t> counts;
    for (EngineMove move : linked.LegalMoves()) {
        linked.Engine().EngineMakeMove(move);
        // The root move uses up one ply: at depth 3 each entry is Perft(2) after that move, so
        // depth must be at least 1. A wrong entry shows under which root move the trees part.
        counts[MoveText(move)] = linked.Engine().Perft(depth - 1);
        linked.Engine().EngineUnmakeMove();
    }
    return counts;
}

// Random games from varied starts, so that castling, en passant and promotions all turn up.
std::vector<std::string> RandomPositions(int count) {
    const char* starts[] = {
        "startpos",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
        "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R w KQkq -",
    };
    std::mt19937 random(20260101);
    std::vector<std::string> fens;
    TTestEngine linked;
    while (int(fens.size()) < count) {
        // A game dropped below leaves the size unchanged, so its start is tried again with further
        // random numbers. With 7 positions kept, 7 % 5 = 2 picks the third start.
        linked.Load(starts[fens.size() % std::size(starts)]);
        int plies = std::uniform_int_distribution<int>(1, 40)(random);
        for (int ply = 0; ply < plies; ++ply) {
            std::vector<EngineMove> legal = linked.LegalMoves();
            if (legal.empty())
                break;
            linked.Engine().EngineMakeMove(
                legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)]);
        }
        std::string fen = linked.Fen();
        if (!linked.LegalMoves().empty())
            fens.push_back(fen);
    }
    return fens;
}

// Stockfish spends most of each call starting up, so the calls overlap.
std::vector<std::map<std::string, std::uint64_t>>
StockfishDivides(const std::vector<std::string>& fens) {
    std::vector<std::future<std::map<std::string, std::uint64_t>>> pending;
    for (const std::string& fen : fens)
        pending.push_back(std::async(std::launch::async, StockfishDivide, fen, 3));
    std::vector<std::map<std::string, std::uint64_t>> divides;
    // Reading the futures in starting order keeps divides[i] matched to fens[i], whichever call
    // finishes first.
    for (auto& divide : pending)
        divides.push_back(divide.get());
    return divides;
}

TEST(EnginePerft, MatchesStockfishOnRandomPositions) {
    ASSERT_TRUE(StockfishAvailable()) << "stockfish is the oracle of this test";
    const std::vector<std::string> fens = RandomPositions(100);
    TTestEngine linked;
    for (std::size_t first = 0; first < fens.size(); first += 10) {
        // Batches of ten bound how many Stockfish calls run at once. The end is not clamped, so
        // the number of positions must stay a multiple of ten.
        const std::vector<std::string> batch(fens.begin() + first, fens.begin() + first + 10);
        const auto expected = StockfishDivides(batch);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            linked.Load(batch[i]);
            EXPECT_EQ(EngineDivide(linked, 3), expected[i]) << batch[i];
        }
    }
}

} // namespace
