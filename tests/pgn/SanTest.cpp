/*
 * Checks the translation between moves and SAN in a given position, which both directions need to
 * tell pieces apart and to know check and mate. Moves are written out and read back to the same
 * squares and promotion, a promotion is then played on the board, and texts that fit no single
 * legal move must each give their own error.
 */
#include "ChessBrd/pgn/San.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "support/FenSetUp.h"

#include <gtest/gtest.h>

namespace {

// The type is written ::Move because the member of the same name would otherwise hide it.
struct SanCase {
    const char* Fen;
    ::Move Move;
    const char* San;
};

TEST(San, WritesEveryKindOfMoveAndReadsItBack) {
    // Castling is given as the king's own step, and promotion letters are small for both colours.
    // The origin is written only as far as needed: knights on b1 and f1 differ by file, giving
    // Nbd2, and rooks on a1 and a5 by rank, giving R1a3. The queen on a3 shares its file with a1
    // and its rank with c3, so Qa3b2 names both.
    const SanCase cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {E2, E4, 0}, "e4"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {G1, F3, 0}, "Nf3"},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", {E4, D5, 0}, "exd5"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", {E5, D6, 0}, "exd6"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {E1, G1, 0}, "O-O"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", {E8, C8, 0}, "O-O-O"},
        {"3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", {E1, C1, 0}, "O-O-O+"},
        {"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", {B7, B8, 'q'}, "b8=Q+"},
        {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", {B7, A8, 'n'}, "bxa8=N"},
        {"4k3/8/8/8/8/8/6p1/4K2R b - - 0 1", {G2, H1, 'r'}, "gxh1=R+"},
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", {B1, D2, 0}, "Nbd2"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", {A1, A3, 0}, "R1a3"},
        {"8/7k/8/8/8/Q1Q5/8/Q3K3 w - - 0 1", {A3, B2, 0}, "Qa3b2"},
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", {A1, A8, 0}, "Ra8+"},
        {"6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", {A1, A8, 0}, "Ra8#"},
        {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 1",
         {H5, F7, 0},
         "Qxf7#"},
    };
    for (const SanCase& expected : cases) {
        const TChessGame game = GameFromFen(expected.Fen);
        EXPECT_EQ(MoveToSan(game, expected.Move), expected.San) << expected.Fen;
        std::string error;
        const std::optional<Move> read = MoveFromSan(game, expected.San, error);
        ASSERT_TRUE(read) << expected.San << ": " << error;
        EXPECT_EQ(read->From, expected.Move.From) << expected.San;
        EXPECT_EQ(read->To, expected.Move.To) << expected.San;
        EXPECT_EQ(read->Promotion, expected.Move.Promotion) << expected.San;
    }
}

TEST(San, PlaysAPromotionAsWrittenAndKeepsTheGamesOwnPiece) {
    TChessGame game = GameFromFen("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    // A choice different from the text's, so that the knight on b8 can only come from the text and
    // the last check shows that the choice was not overwritten.
    game.SetPromotionPiece('r');
    std::string error;
    const std::optional<Move> move = MoveFromSan(game, "b8=N", error);
    ASSERT_TRUE(move) << error;
    ASSERT_TRUE(game.MakeMoveByRules(*move));
    EXPECT_EQ(game.BoardSlots()[B8], 'N');
    EXPECT_EQ(game.PromotionPiece(), 'r');
}

struct RefusedSan {
    const char* Fen;
    const char* San;
    const char* Error;
};

TEST(San, SaysWhyATextNamesNoMove) {
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    // The rows reach different stages: Nf9 has no valid square, e5 is well formed but out of a
    // white pawn's reach, Nd2 fits two knights, and e4=Q is a possible pawn move that does not end
    // on the last rank.
    const RefusedSan cases[] = {
        {start, "Nf9", "\"Nf9\" is not a move"},
        {start, "e5", "\"e5\" is not a legal move here"},
        {start, "Ke2", "\"Ke2\" is not a legal move here"},
        {start, "O-O", "castling is not allowed here"},
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nd2", "\"Nd2\" is ambiguous"},
        {"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b8", "\"b8\" does not say what the pawn becomes"},
        {start, "e4=Q", "\"e4=Q\" promotes no pawn"},
    };
    for (const RefusedSan& refused : cases) {
        std::string error;
        EXPECT_FALSE(MoveFromSan(GameFromFen(refused.Fen), refused.San, error)) << refused.San;
        EXPECT_EQ(error, refused.Error) << refused.San;
    }
}

} // namespace
