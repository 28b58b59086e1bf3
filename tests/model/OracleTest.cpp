/*
 * Compares the moves the game allows by the rules alone with those Stockfish lists, for known
 * positions and for positions reached from them at random. OraclePositions produces the FEN texts,
 * StockfishDivideEach answers one map of moves per text, and the test sets each text up again and
 * compares the two sets of move names. Texts and answers are matched by index, so both must keep
 * the same order.
 */
#include "ChessBrd/model/Fen.h"
#include "GameTesting.h"
#include "support/Stockfish.h"

#include <set>

namespace {

// The published perft positions, and positions where en passant, pins, promotion, mate and
// stalemate meet.
const char* const KnownPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P1q1/2N5/PPPP2PP/R2Q1RK1 w kq -",
    "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ -",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPPPNnPP/RNBQK2R w KQ -",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P3/2NP1N2/PPP1QPPP/R4RK1 w - -",
    "8/8/8/2k5/3Pp3/8/8/4K3 b - d3",
    "8/8/8/8/k2Pp2Q/8/8/4K3 b - d3",
    "8/2k5/8/KPp4r/8/8/8/8 w - c6",
    "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -",
    "k7/8/1Q6/8/8/8/8/4K3 b - -",
};

std::set<std::string> BoardMoveNames(const TChessGame& board) {
    std::set<std::string> names;
    for (Move move : board.LegalMovesByRules())
        names.insert(MoveName(move));
    return names;
}

std::set<std::string> MoveNames(const std::map<std::string, std::uint64_t>& moves) {
    std::set<std::string> names;
    for (const auto& [move, count] : moves)
        names.insert(move);
    return names;
}

// Each name gets a space in front, as the messages end in a colon: {e2e4, e2e5} without {e2e4}
// gives " e2e5".
std::string Difference(const std::set<std::string>& from, const std::set<std::string>& without) {
    std::string listed;
    for (const std::string& move : from)
        if (!without.contains(move))
            listed += " " + move;
    return listed.empty() ? " none" : listed;
}

// Every known position, then the positions of a seeded random game from each of them.
std::vector<std::string> OraclePositions() {
    std::vector<std::string> fens(std::begin(KnownPositions), std::end(KnownPositions));
    TChessGame board;
    unsigned seed = 1;
    for (const char* start : KnownPositions) {
        PlaceFen(board, start);
        // Seeds run from 1, one for each start. The first snapshot is the start itself, so a start
        // yields 1 to 41 texts, and just 1 when it is mate or stalemate.
        for (const Snapshot& position : PlayRandomGame(board, seed++, 40))
            fens.push_back(ToFen(
                {position.Placement, position.WhiteToMove, position.Castling, position.EnPassant}));
    }
    return fens;
}

TEST(StockfishOracle, BoardAcceptsExactlyTheLegalMoves) {
    ASSERT_TRUE(StockfishAvailable()) << "the oracle needs stockfish";
    std::vector<std::string> fens = OraclePositions();
    std::vector<std::map<std::string, std::uint64_t>> oracle = StockfishDivideEach(fens, 1);
    // Equal sizes are needed before the loop indexes oracle by the position's number.
    ASSERT_EQ(oracle.size(), fens.size()) << "stockfish stopped early";

    TChessGame board;
    for (std::size_t i = 0; i < fens.size(); ++i) {
        PlaceFen(board, fens[i]);
        std::set<std::string> accepted = BoardMoveNames(board);
        std::set<std::string> legal = MoveNames(oracle[i]);
        EXPECT_EQ(accepted, legal)
            << fens[i] << "\n  accepted but illegal:" << Difference(accepted, legal)
            << "\n  legal but refused:" << Difference(legal, accepted);
    }
}

} // namespace
