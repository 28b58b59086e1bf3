#include "engine/EngineFixture.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

bool IsLegal(TTestEngine& linked, EngineMove move) {
    linked.Reload();
    std::vector<EngineMove> legal = linked.LegalMoves();
    return std::find(legal.begin(), legal.end(), move) != legal.end();
}

TEST(EngineSearch, TakesAnUndefendedQueenAtDepthOne) {
    TTestEngine linked;
    const int score = linked.Search("4k3/8/8/3q4/8/4N3/PPP5/4K3 w - -", 1);
    EXPECT_EQ(MoveText(linked.Engine().BestMove()), "e3d5");
    EXPECT_GT(score, 500);
}

TEST(EngineSearch, FindsMateInOneAtEveryDepth) {
    TTestEngine linked;
    for (int depth = 1; depth <= 6; ++depth) {
        EXPECT_EQ(linked.Search("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - -", depth), 9999) << depth;
        EXPECT_EQ(MoveText(linked.Engine().BestMove()), "d1d8") << depth;
    }
}

TEST(EngineSearch, KeepsALegalMoveWhenEveryMoveIsMated) {
    TTestEngine linked;
    for (int depth = 2; depth <= 4; ++depth) {
        EXPECT_EQ(linked.Search("7k/8/6K1/8/8/7p/8/R7 b - -", depth), -9998) << depth;
        EXPECT_TRUE(IsLegal(linked, linked.Engine().BestMove())) << depth;
    }
}

TEST(EngineSearch, NoMoveAtTheRootLeavesTheEarlierMove) {
    struct NoMoveCase {
        const char* Fen;
        int Score;
    };
    const NoMoveCase cases[] = {
        {"7k/5Q2/6K1/8/8/8/8/8 b - -", 0},      // stalemate
        {"7k/6Q1/6K1/8/8/8/8/8 b - -", -10000}, // mated
    };
    TTestEngine linked;
    for (const NoMoveCase& test : cases) {
        linked.Search("startpos", 1);
        const EngineMove earlier = linked.Engine().BestMove();
        EXPECT_EQ(linked.Search(test.Fen, 3), test.Score) << test.Fen;
        EXPECT_EQ(linked.Engine().BestMove(), earlier) << test.Fen;
    }
}

TEST(EngineSearch, PrefersTheFirstOfEqualMoves) {
    TTestEngine linked;
    // Every king move of the bare kings scores alike; the first one generated stays.
    linked.Search("4k3/8/8/8/8/8/8/4K3 w - -", 1);
    EXPECT_EQ(MoveText(linked.Engine().BestMove()), "e1d2");
}

TEST(EngineSearch, StopRequestedBeforeTheSearchVisitsNothing) {
    TTestEngine linked;
    linked.Search("startpos", 1);
    const EngineMove earlier = linked.Engine().BestMove();
    linked.Engine().StopRequested = true;
    linked.Search("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 6);
    EXPECT_EQ(linked.Engine().Nodes(), 0u);
    EXPECT_EQ(linked.Engine().BestMove(), earlier);
}

TEST(EngineSearch, StopRequestedDuringTheSearchEndsIt) {
    TTestEngine linked;
    const EnginePosition position =
        *EnginePositionFromFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    // minutes of work at depth 8 if it were not stopped
    std::thread search([&] { linked.Engine().ChooseMove(position, 8); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto stopped = std::chrono::steady_clock::now();
    linked.Engine().StopRequested = true;
    search.join();
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(2));
}

// Each side has one legal move, a king shuffle, so a deep search runs one line down to the last
// ply the arrays hold, where the node is scored as a leaf. With a White bishop that can open a
// run of captures, the full-width search hands over one ply before the last and the captures of
// Quiescence must stop there too.
TEST(EngineSearch, TheLastPlyIsALeaf) {
    struct LastPlyCase {
        const char* Fen;
        int Depth;
        int Score;
        const char* LastMove;
    };
    const LastPlyCase cases[] = {
        {"PPP2p1k/PPP2ppp/PPP2ppp/PPP2ppp/PPP2ppp/PPP2ppp/PPP2ppp/K1P2ppp w - -", MaxPly + 6, 0,
         "b1a1"},
        {"PPPB1p1k/PPP2ppp/PPP2ppp/PPP2ppp/PPP2ppp/PPP2ppp/PPP2ppp/K1P2ppp w - -", MaxPly - 2, 609,
         "d8f6"},
    };
    for (const LastPlyCase& test : cases) {
        TTestEngine linked;
        EXPECT_EQ(linked.Search(test.Fen, test.Depth), test.Score) << test.Fen;
        EXPECT_EQ(linked.Engine().SelectiveDepth(), MaxPly - 1) << test.Fen;
        ASSERT_EQ(linked.Engine().BestLine().size(), std::size_t(MaxPly - 1)) << test.Fen;
        EXPECT_EQ(MoveText(linked.Engine().BestMove()), "a1b1") << test.Fen;
        EXPECT_EQ(MoveText(linked.Engine().BestLine().back()), test.LastMove) << test.Fen;
    }
}

} // namespace

namespace {

// The placement after the move, as the game's record would hold it.
EnginePosition::PlacementLetters PlacementAfter(const std::string& fen, const std::string& move) {
    TTestEngine linked;
    linked.Load(fen);
    EXPECT_TRUE(linked.Engine().EngineMakeMove(linked.Generated(move))) << move;
    return EnginePositionFromFen(linked.Fen())->Placement;
}

struct HistoryResult {
    std::string Move;
    int Score;
};

HistoryResult SearchWithEarlier(const std::string& fen, int depth,
                                std::vector<EnginePosition::PlacementLetters> earlier) {
    EnginePosition position = *EnginePositionFromFen(fen);
    position.Earlier = std::move(earlier);
    auto engine = std::make_unique<TChessEngine>();
    engine->ChooseMove(position, depth);
    return {MoveText(engine->BestMove()), engine->LastScore()};
}

// A return to a placement the game has shown counts as a draw: the winning side keeps away from
// it, the losing side heads for it.
TEST(EngineSearch, ReturningToAnEarlierPlacementIsADraw) {
    const std::string winning = "4k3/8/8/8/8/8/8/3QK3 w - -";
    const HistoryResult alone = SearchWithEarlier(winning, 3, {});
    const EnginePosition::PlacementLetters repeated = PlacementAfter(winning, alone.Move);
    const HistoryResult avoiding = SearchWithEarlier(winning, 3, {repeated});
    EXPECT_NE(avoiding.Move, alone.Move);
    EXPECT_GT(avoiding.Score, 500);
    // Two half-moves back the same placement had the other side to move: no repetition.
    const EnginePosition::PlacementLetters root = EnginePositionFromFen(winning)->Placement;
    EXPECT_EQ(SearchWithEarlier(winning, 3, {repeated, root}).Move, alone.Move);

    const std::string losing = "3qk3/8/8/8/8/8/8/4K3 w - -";
    const HistoryResult lost = SearchWithEarlier(losing, 3, {});
    EXPECT_LT(lost.Score, -500);
    EXPECT_NE(lost.Move, "e1f2");
    const HistoryResult drawn = SearchWithEarlier(losing, 3, {PlacementAfter(losing, "e1f2")});
    EXPECT_EQ(drawn.Move, "e1f2");
    EXPECT_EQ(drawn.Score, 0);
}

} // namespace
