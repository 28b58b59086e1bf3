/*
 * Checks single rules of the game: the arithmetic of squares, the colour of a piece, the legality
 * of named moves, the king tests and the states in which nothing may move. Each fixture test has
 * its own Board, and SetUpPosition replaces the position before a row is judged, so rows do not
 * lean on one another. IsLegalMove and HasLegalMove add two limits to chess itself, a side played
 * over the network and a threefold repetition; the last test sets them against the ByRules
 * methods, which ignore repetition.
 */
#include "ChessBrd/model/Fen.h"
#include "GameTesting.h"

namespace {

using RulesTest = GameTest;

// Squares are numbered along the ranks from A8 = 1 to H1 = 64, so a square is (8 - rank) * 8 +
// file; e2 is 6 * 8 + 5 = 53, the number used in the tests below.
TEST(SquareArithmetic, FilesRanksAndSquaresAgree) {
    EXPECT_EQ(TChessGame::SquareOfFileRank(1, 8), A8);
    EXPECT_EQ(TChessGame::SquareOfFileRank(8, 1), H1);
    EXPECT_EQ(TChessGame::SquareOfFileRank(5, 2), E2);
    // File and rank each have to lie in 1 to 8: by the sum alone, file 0 on rank 5 would give 24,
    // which is h6, a real square on another rank.
    for (auto [file, rank] : {std::pair{0, 5}, {3, 9}, {9, 1}, {4, 0}, {-1, -1}})
        EXPECT_EQ(TChessGame::SquareOfFileRank(file, rank), None) << file << "," << rank;
    for (int sq = A8; sq <= H1; ++sq) {
        Square square = Square(sq);
        EXPECT_EQ(TChessGame::SquareOfFileRank(TChessGame::FileOfSquare(square),
                                               TChessGame::RankOfSquare(square)),
                  square);
        EXPECT_EQ(SquareName(square)[0] - 'a' + 1, TChessGame::FileOfSquare(square));
        EXPECT_EQ(SquareName(square)[1] - '0', TChessGame::RankOfSquare(square));
    }
}

TEST_F(RulesTest, ColorOfPieceReadsTheLetterCase) {
    // 1 stands for White, 0 for Black and -1 for no piece, which is also the answer for None and
    // for numbers past the board.
    EXPECT_EQ(Board.ColorOfPiece(E1), 1);
    EXPECT_EQ(Board.ColorOfPiece(E8), 0);
    EXPECT_EQ(Board.ColorOfPiece(E4), -1);
    EXPECT_EQ(Board.ColorOfPiece(None), -1);
    EXPECT_EQ(Board.ColorOfPiece(Square(200)), -1);
}

// One move and the answer expected for it. The move is four characters without a promotion piece,
// castling is written as the king's two-file step, and Why only labels a failure.
struct Judged {
    const char* Fen;
    const char* Move;
    bool Legal;
    const char* Why;
};

// clang-format off
const Judged Moves[] = {
    {"startpos", "e2e4", true, "pawn double step"},
    {"startpos", "g1f3", true, "knight"},
    {"startpos", "e2e5", false, "pawn three squares"},
    {"startpos", "f1c4", false, "bishop through its own pawn"},
    {"startpos", "e7e5", false, "Black piece while White is to move"},
    {"startpos", "e2d3", false, "pawn diagonally onto an empty square"},
    {"startpos", "g1e2", false, "knight onto its own pawn"},
    {"startpos", "g1g3", false, "knight straight"},
    {"4k3/8/8/4p3/4P3/8/8/4K3 w - -", "e4e5", false, "pawn straight onto a piece"},
    {"4k3/8/8/3p4/4P3/8/8/4K3 w - -", "e4d5", true, "pawn captures diagonally"},
    {"4k3/8/8/8/8/4n3/4P3/4K3 w - -", "e2e4", false, "double step over a piece"},
    {"4k3/8/8/8/4n3/8/4P3/4K3 w - -", "e2e4", false, "double step onto a piece"},
    {"4k3/8/8/8/8/8/4P3/4K3 w - -", "e2e3", true, "pawn single step"},
    {"4k3/4p3/8/8/8/8/8/4K3 b - -", "e7e5", true, "Black pawn double step"},
    {"4k3/4p3/8/8/8/8/8/4K3 b - -", "e7e8", false, "Black pawn backwards"},
    {"4k3/8/8/8/8/8/8/2B1K3 w - -", "c1h6", true, "bishop along an open diagonal"},
    {"4k3/8/8/8/8/8/3p4/2B1K3 w - -", "c1e3", false, "bishop past a piece"},
    {"4k3/8/8/8/8/8/3p4/2B1K3 w - -", "c1d2", true, "bishop takes the piece in its way"},
    {"4k3/8/8/8/8/8/8/R3K3 w - -", "a1a8", true, "rook along a file to the edge"},
    {"4k3/8/8/8/p7/8/8/R3K3 w - -", "a1a5", false, "rook past a piece"},
    {"4k3/8/8/8/p7/8/8/R3K3 w - -", "a1a4", true, "rook captures"},
    {"4k3/8/8/8/8/8/8/R3K3 w - -", "a1b2", false, "rook diagonally"},
    {"4k3/8/8/8/8/8/8/3QK3 w - -", "d1h5", true, "queen diagonally"},
    {"4k3/8/8/8/8/8/8/3QK3 w - -", "d1d8", true, "queen straight"},
    {"4k3/8/8/8/8/8/8/3QK3 w - -", "d1e3", false, "queen like a knight"},
    {"4k3/8/8/8/8/8/8/4K3 w - -", "e1d2", true, "king one step"},
    {"4k3/8/8/8/8/8/8/4K3 w - -", "e1e3", false, "king two steps"},
    {"8/8/8/3k4/8/3K4/8/8 w - -", "d3d4", false, "king next to the other king"},
    {"8/8/8/3k4/8/3K4/8/8 w - -", "d3c3", true, "king away from the other king"},
    {"4k3/8/8/8/8/8/r7/4K3 w - -", "e1e2", false, "king into a rook's rank"},
    {"4k3/8/8/8/8/8/r7/4K3 w - -", "e1f1", true, "king stays off the attacked rank"},
    {"4k3/4r3/8/8/8/8/4B3/4K3 w - -", "e2d3", false, "pinned bishop leaves the pin"},
    {"4k3/4r3/8/8/8/8/4R3/4K3 w - -", "e2e5", true, "pinned rook along the pin"},
    {"4k3/4r3/8/8/8/8/4R3/4K3 w - -", "e2e7", true, "pinned rook takes the pinner"},
    {"4k3/4r3/8/8/8/8/4R3/4K3 w - -", "e2d2", false, "pinned rook off the pin"},
    {"4k3/8/8/8/8/8/4r3/4K3 w - -", "e1d1", true, "king steps out of check"},
    {"4k3/8/8/8/8/8/4r3/R3K3 w - -", "a1a8", false, "a move that leaves the king in check"},
    {"4k3/8/8/8/8/8/4r3/4K3 w - -", "e1e2", true, "king takes an unprotected checker"},
    // Castling, row by row and condition by condition.
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1g1", true, "White king's side"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1c1", true, "White queen's side"},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8g8", true, "Black king's side"},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8c8", true, "Black queen's side"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq -", "e1g1", false, "no king's side right"},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQq -", "e8g8", false, "no Black king's side right"},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQk -", "e8c8", false, "no Black queen's side right"},
    {"r3k2r/8/8/8/8/8/8/R3K3 w KQkq -", "e1g1", false, "no rook on h1"},
    {"r3k2r/8/8/8/8/8/8/R3K2N w KQkq -", "e1g1", false, "a knight on h1"},
    {"r3k2r/8/8/8/8/8/8/R3KB1R w KQkq -", "e1g1", false, "f1 occupied"},
    {"r3k2r/8/8/8/8/8/8/R3K1NR w KQkq -", "e1g1", false, "g1 occupied"},
    {"r3k2r/8/8/8/8/8/8/RN2K2R w KQkq -", "e1c1", false, "b1 occupied"},
    {"r3k2r/8/8/8/8/8/8/R1B1K2R w KQkq -", "e1c1", false, "c1 occupied"},
    {"r3k2r/8/8/8/8/8/8/R2QK2R w KQkq -", "e1c1", false, "d1 occupied"},
    {"r2bk2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8c8", false, "d8 occupied"},
    {"r3k2r/8/8/8/4r3/8/8/R3K2R w KQkq -", "e1g1", false, "out of check"},
    {"r3k2r/8/8/8/4r3/8/8/R3K2R w KQkq -", "e1c1", false, "out of check, queen's side"},
    {"r3k2r/8/8/8/5r2/8/8/R3K2R w KQkq -", "e1g1", false, "across attacked f1"},
    {"r3k2r/8/8/8/6r1/8/8/R3K2R w KQkq -", "e1g1", false, "into check on g1"},
    {"r3k2r/8/8/8/3r4/8/8/R3K2R w KQkq -", "e1c1", false, "across attacked d1"},
    {"r3k2r/8/8/8/2r5/8/8/R3K2R w KQkq -", "e1c1", false, "into check on c1"},
    {"r3k2r/8/8/8/1r6/8/8/R3K2R w KQkq -", "e1c1", true, "b1 attacked but blank"},
    {"r3k2r/8/8/8/5R2/8/8/R3K2R b KQkq -", "e8g8", false, "Black across attacked f8"},
    {"r3k2r/8/8/8/8/8/8/4k2R b K -", "e1g1", false, "a Black king with White's right"},
    // En passant.
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", true, "en passant"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - -", "e5d6", false, "no double step just made"},
    {"4k3/8/8/8/3Pp3/8/8/4K3 b - d3", "e4d3", true, "Black en passant"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5e6", true, "the other pawn may still push"},
    {"8/8/8/2k5/3Pp3/8/8/4K3 b - d3", "e4d3", true, "taking the pawn that gives check"},
    {"8/8/8/2k5/3Pp3/8/8/4K3 b - d3", "e4e3", false, "a push leaves the check"},
    {"8/8/8/8/k2Pp2Q/8/8/4K3 b - d3", "e4d3", false, "both pawns leave the king's rank"},
    {"8/8/8/8/k2Pp2R/8/8/4K3 b - d3", "e4d3", false, "both pawns leave the rook's rank"},
    {"4k3/8/8/4P3/8/8/8/4K3 w - d6", "e5d6", false, "written square with no pawn to take"},
    {"4k3/8/8/3nP3/8/8/8/4K3 w - d6", "e5d6", false, "written square behind a knight"},
    // Missing kings.
    {"4k3/8/8/8/8/8/4P3/8 w - -", "e2e4", true, "White without a king"},
    {"8/8/8/8/8/4p3/8/4K3 b - -", "e3e2", false, "Black without a king"},
};
// clang-format on

TEST_F(RulesTest, MovesAreJudgedByTheRulesOfChess) {
    for (const Judged& judged : Moves) {
        SetUpPosition(judged.Fen);
        std::string move = judged.Move;
        // The first two characters name the source and the next two the target, so "e1g1" asks
        // about E1 to G1. Nothing is played.
        EXPECT_EQ(
            Board.IsLegalMove(SquareFromName(move.substr(0, 2)), SquareFromName(move.substr(2, 2))),
            judged.Legal)
            << judged.Why << ": " << move << " in " << judged.Fen;
    }
}

TEST_F(RulesTest, UnusableSquaresAreRefused) {
    // 0 is None, 65 lies just past h1, and 200 and 255 are far off the board. The last three pairs
    // are real squares: e2 to itself, the empty d4 to d5, and a8 to a6, a Black rook's move while
    // White is to move.
    for (auto [from, to] :
         {std::pair{0, 53}, {53, 0}, {53, 65}, {53, 200}, {255, 37}, {53, 53}, {36, 28}, {1, 17}})
        EXPECT_FALSE(Board.IsLegalMove(Square(from), Square(to))) << from << " to " << to;
}

TEST_F(RulesTest, KingTestsOfAMoveFromASquareToItselfAnswerCheckNow) {
    SetUpPosition("4k3/8/8/8/8/8/8/r3K3 w - -");
    for (int sq = A8; sq <= H1; ++sq) {
        // With source and target equal nothing moves, so each of the 64 squares, empty or not,
        // must give the same answer: the rook on a1 attacks e1 along the first rank.
        EXPECT_TRUE(Board.WhiteKingAttackedAfter(Square(sq), Square(sq)));
        EXPECT_FALSE(Board.BlackKingAttackedAfter(Square(sq), Square(sq)));
    }
    // Here a real move is tried: on e2 the king has left the rook's rank.
    EXPECT_FALSE(Board.WhiteKingAttackedAfter(E1, E2));
}

// Both kings stand in check here, so an answer of true could only come from the move tried.
TEST_F(RulesTest, KingTestsAnswerFalseForUnusableSquares) {
    SetUpPosition("4k2R/8/8/8/8/8/8/r3K3 w - -");
    // The first pair fixes the element type as two ints, so the squares are cast to sit beside 65
    // and 200.
    for (auto [from, to] : {std::pair{0, int(E1)},
                            {0, int(E8)},
                            {int(E1), 0},
                            {int(E8), 0},
                            {int(E1), 65},
                            {int(E8), 200},
                            {65, int(E1)},
                            {255, int(E8)}}) {
        EXPECT_FALSE(Board.WhiteKingAttackedAfter(Square(from), Square(to)))
            << from << " to " << to;
        EXPECT_FALSE(Board.BlackKingAttackedAfter(Square(from), Square(to)))
            << from << " to " << to;
    }
}

// A missing White king counts as not attacked and a missing Black king as attacked. The last two
// rows of Moves agree with this: White without a king may play e2e4, Black without one may not
// play e3e2.
TEST_F(RulesTest, MissingKingsAnswerDifferently) {
    SetUpPosition("8/8/8/8/8/8/4P3/8 w - -");
    EXPECT_FALSE(Board.WhiteKingAttackedAfter(E2, E4));
    EXPECT_TRUE(Board.BlackKingAttackedAfter(E2, E4));
}

TEST_F(RulesTest, NetworkSideHasNoMoves) {
    Board.SetNetworkPlaysBlack(true);
    EXPECT_TRUE(Board.IsLegalMove(E2, E4)) << "White is not played over the network";
    EXPECT_TRUE(Board.HasLegalMove());
    // White's move passes the turn to the network side, whose moves the board then refuses.
    Play("e2e4");
    EXPECT_FALSE(Board.IsLegalMove(E7, E5));
    EXPECT_FALSE(Board.HasLegalMove());
    Board.SetNetworkPlaysBlack(false);
    Board.SetNetworkPlaysWhite(true);
    EXPECT_TRUE(Board.IsLegalMove(E7, E5));
}

TEST_F(RulesTest, HasLegalMoveKnowsMateAndStalemate) {
    // The queen on h4 checks e1 along the open diagonal, and White can neither block, take nor
    // step away.
    SetUpPosition("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -");
    EXPECT_FALSE(Board.HasLegalMove()) << "mate";
    // The king on a8 is not attacked, but the queen on b6 covers a7, b7 and b8.
    SetUpPosition("k7/8/1Q6/8/8/8/8/4K3 b - -");
    EXPECT_FALSE(Board.HasLegalMove()) << "stalemate";
    // From c6 the queen gives check, yet a7 and b8 are free.
    SetUpPosition("k7/8/2Q5/8/8/8/8/4K3 b - -");
    EXPECT_TRUE(Board.HasLegalMove());
}

TEST_F(RulesTest, ThreefoldRepetitionRefusesEveryMove) {
    // Eight plies bring the start back twice, which makes three appearances; the last move is
    // still accepted because the repetition exists only after it.
    Play("g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8");
    for (Move move : Board.LegalMovesByRules())
        EXPECT_FALSE(Board.IsLegalMove(move.From, move.To)) << MoveName(move);
    EXPECT_FALSE(Board.HasLegalMove());
    // Twenty moves also prove that the loop above had something to refuse.
    EXPECT_EQ(Board.LegalMovesByRules().size(), 20u) << "the rules alone allow every move";
    EXPECT_TRUE(Board.HasLegalMoveByRules());
}

} // namespace
