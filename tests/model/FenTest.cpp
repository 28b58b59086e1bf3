// FEN into and out of a game: which texts make a position a game can stand in, and the move
// counters through moves, take-back and replay.

#include "GameTesting.h"
#include "support/Stockfish.h"

#include <sstream>

namespace {

struct FenCase {
    const char* Fen;
    bool Accepted;
    const char* Answer; // the game's FEN when accepted (without claims the placement denies),
                        // else the reason
};

const FenCase Cases[] = {
    {StartFen, true, StartFen},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", true, StartFen},
    {"4k3/8/8/8/8/8/8/4K2R b K - 7 40", true, "4k3/8/8/8/8/8/8/4K2R b K - 7 40"},
    {"rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3", true,
     "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3"},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", true, "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
    {"ppppppppp/7/8/8/8/8/8/4K2k w - -", false, "rank 8 has 9 squares, not 8"},
    {"4k3/8/8/8/8/8/8/4K3/8 w - -", false, "the placement has 9 ranks, not 8"},
    {"4k3/8/8/8/8/8/8/4K2x w - -", false, "\"x\" is no piece letter"},
    {"4k3/8/8/8/8/8/8/4K3", false, "a FEN has from two to six fields, not 1"},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 1 extra", false, "a FEN has from two to six fields, not 7"},
    {"4k3/8/8/8/8/8/8/4K3 white", false, "the side to move is \"white\", not w or b"},
    {"4k3/8/8/8/8/8/8/4K3 w KX", false, "\"KX\" is no set of castling rights"},
    {"4k3/8/8/8/8/8/8/4K3 w - e4", false, "e4 is no en passant square with White to move"},
    {"4k3/8/8/8/8/8/8/4K3 w - e9", false, "\"e9\" is no square"},
    {"4k3/8/8/8/8/8/8/4K3 w - - x 1", false, "the half-move clock \"x\" is no number"},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 -3", false, "the move number \"-3\" is no number"},
    {"8/8/8/8/8/8/8/4K3 w - -", false, "Black has no king"},
    {"4k3/8/8/8/8/8/8/K3K3 w - -", false, "White has 2 kings"},
    {"4k3/8/8/8/8/PPPPPPPP/PPPPPPPP/QQQK4 w - -", false, "White has 20 pieces, more than 16"},
    {"4k3/8/8/8/P7/PPPPPPPP/8/4K3 w - -", false, "White has 9 pawns, more than 8"},
    {"qqqqqqqk/qqqqqqqq/8/8/8/8/QQQQQQQQ/QQQQQQQK w - -", false,
     "White has more promoted pieces than pawns it lacks"},
    {"qqqqqqqk/qqqqqqqq/8/8/8/8/8/4K3 w - -", false,
     "Black has more promoted pieces than pawns it lacks"},
    {"4k2P/8/8/8/8/8/8/4K3 w - -", false, "a pawn stands on h8"},
    {"4k3/8/8/8/8/8/8/p3K3 b - -", false, "a pawn stands on a1"},
    {"r3k2r/8/8/8/8/8/8/4K2R w KQkq - 0 1", true, "r3k2r/8/8/8/8/8/8/4K2R w Kkq - 0 1"},
    {"4k3/8/8/8/8/8/4P3/4K3 b - e3 0 1", true, "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1"},
    {"4k2R/8/8/8/8/8/8/4K3 w - -", false, "Black is in check with White to move"},
    {"8/8/8/8/8/8/8/3kK3 b - -", false, "White is in check with Black to move"},
};

TEST(Fen, TakesEveryPositionAGameCanStandInAndSaysWhyNot) {
    for (const FenCase& c : Cases) {
        TChessGame game;
        game.MakeMove(E2, E4);
        const std::string before = FenOfGame(game);
        std::string error;
        const bool accepted = SetUpGameFromFen(game, c.Fen, error);
        EXPECT_EQ(accepted, c.Accepted) << c.Fen << ": " << error;
        EXPECT_EQ(accepted ? FenOfGame(game) : error, c.Answer) << c.Fen;
        if (!accepted) {
            EXPECT_EQ(FenOfGame(game), before) << c.Fen << ": a refused FEN changes nothing";
        }
    }
}

// Fifty quiet moves and more from a position set up at move 57, compared with what stockfish
// writes, then taken back and replayed.
TEST(Fen, TheCountersFollowEveryMoveTakeBackAndReplay) {
    const char* start = "r3k3/8/8/8/8/8/8/R3K3 w Qq - 3 57";
    std::string moves;
    for (int lap = 0; lap < 25; ++lap)
        moves += "a1b1 a8b8 b1a1 b8a8 ";
    moves += "a1a8";
    TChessGame game;
    game = GameFromFen(start);
    std::istringstream names(moves);
    std::vector<std::string> fens{FenOfGame(game)};
    for (std::string move; names >> move;) {
        ASSERT_TRUE(game.MakeMoveByRules(SquareFromName(move.substr(0, 2)),
                                         SquareFromName(move.substr(2, 2))))
            << move;
        fens.push_back(FenOfGame(game));
    }
    EXPECT_EQ(fens[fens.size() - 2], "r3k3/8/8/8/8/8/8/R3K3 w - - 103 107");
    EXPECT_EQ(fens.back(), "R3k3/8/8/8/8/8/8/4K3 b - - 0 107");
    if (StockfishAvailable()) {
        EXPECT_EQ(fens.back(), StockfishFenAfter(start, moves));
    }

    for (std::size_t i = fens.size() - 1; i-- > 0;) {
        ASSERT_TRUE(game.MoveBack());
        EXPECT_EQ(FenOfGame(game), fens[i]) << "taken back to ply " << i;
    }
    EXPECT_FALSE(game.MoveBack());
    for (std::size_t i = 1; i < fens.size(); ++i) {
        ASSERT_TRUE(game.MoveForward());
        EXPECT_EQ(FenOfGame(game), fens[i]) << "replayed to ply " << i;
    }
}

// A game set up with Black to move begins its record there: one take-back reaches it, and no
// White position stands before it.
TEST(Fen, AGameSetUpWithBlackToMoveBeginsWithBlack) {
    TChessGame game;
    game = GameFromFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(game.FirstMove(), 1);
    EXPECT_FALSE(game.FirstWhite());
    ASSERT_TRUE(game.MakeMove(E7, E5));
    ASSERT_TRUE(game.MoveBack());
    EXPECT_FALSE(game.WhiteToMove());
    EXPECT_EQ(FenOfGame(game), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_FALSE(game.MoveBack());
    EXPECT_FALSE(game.WhiteToMove());
    EXPECT_TRUE(game.IsLegalMove(E7, E5)) << "Black is to move, and can";
}

} // namespace

namespace {

// A host may turn the side to move on the record's first position; the record then starts
// afresh where the game stands, and a take-back comes back to it.
TEST(Fen, TurningTheSideOnTheFirstPositionStartsTheRecordThere) {
    TChessGame game;
    game = GameFromFen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
    game.SetWhiteToMove(true);
    ASSERT_TRUE(game.MakeMove(E2, E4));
    EXPECT_TRUE(game.FirstWhite());
    ASSERT_TRUE(game.MoveBack());
    EXPECT_EQ(FenOfGame(game), "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    EXPECT_FALSE(game.MoveBack());
}

} // namespace
