/*
 * Checks the parser that takes a move's text apart without a board: it gets the text alone, so it
 * can tell form but not legality. One table compares each field of the result, the other lists
 * texts that must give no move at all.
 */
#include "ChessBrd/pgn/SanSyntax.h"

#include <gtest/gtest.h>

namespace {

struct SanCase {
    const char* Text;
    SanMove::TKind Kind;
    char Piece;
    Square To;
    // Files count from 0 and ranks from 1, with -1 for what the text leaves out: Qh4xe1 gives file
    // 7 and rank 4, exd5 gives file 4 and no rank.
    int FromFile;
    int FromRank;
    // Upper case even when the text has a small letter, as in e1n; 0 when nothing is promoted.
    char Promotion;
};

constexpr auto Move = SanMove::TKind::PieceMove;
constexpr auto Short = SanMove::TKind::KingSideCastling;
constexpr auto Long = SanMove::TKind::QueenSideCastling;

TEST(SanSyntax, ReadsEveryForm) {
    const SanCase cases[] = {
        {"e4", Move, 'P', E4, -1, -1, 0},       {"exd5", Move, 'P', D5, 4, -1, 0},
        {"exd6+", Move, 'P', D6, 4, -1, 0},     {"e8=Q", Move, 'P', E8, -1, -1, 'Q'},
        {"e8Q", Move, 'P', E8, -1, -1, 'Q'},    {"e1n", Move, 'P', E1, -1, -1, 'N'},
        {"bxa8=N#", Move, 'P', A8, 1, -1, 'N'}, {"Nf3", Move, 'N', F3, -1, -1, 0},
        {"Nbd7", Move, 'N', D7, 1, -1, 0},      {"R1a3", Move, 'R', A3, -1, 1, 0},
        {"Qh4xe1", Move, 'Q', E1, 7, 4, 0},     {"Qxf7#", Move, 'Q', F7, -1, -1, 0},
        {"Ng1-f3", Move, 'N', F3, 6, 1, 0},     {"Kd2!?", Move, 'K', D2, -1, -1, 0},
        {"O-O", Short, 'K', None, -1, -1, 0},   {"0-0+", Short, 'K', None, -1, -1, 0},
        {"O-O-O", Long, 'K', None, -1, -1, 0},  {"0-0-0#", Long, 'K', None, -1, -1, 0},
    };
    for (const SanCase& expected : cases) {
        const std::optional<SanMove> move = ParseSan(expected.Text);
        // Ends the test on a refusal, since the lines below dereference the result.
        ASSERT_TRUE(move) << expected.Text;
        EXPECT_EQ(move->Kind, expected.Kind) << expected.Text;
        EXPECT_EQ(move->Piece, expected.Piece) << expected.Text;
        EXPECT_EQ(move->To, expected.To) << expected.Text;
        EXPECT_EQ(move->FromFile, expected.FromFile) << expected.Text;
        EXPECT_EQ(move->FromRank, expected.FromRank) << expected.Text;
        EXPECT_EQ(move->Promotion, expected.Promotion) << expected.Text;
    }
}

TEST(SanSyntax, RefusesWhatIsNoMove) {
    for (const char* text :
         {"", "e9", "i4", "Nf", "Zf3", "hello", "Nf3f3f3", "O-O-O-O", "e8=K", "++", "1-0"})
        EXPECT_FALSE(ParseSan(text)) << text;
}

} // namespace
