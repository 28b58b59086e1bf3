// The shapes real PGN files come in, each read to the last position other programs reach
// (pgn-extract's FEN for every row that has one) or refused at the line where it goes wrong.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"

#include <gtest/gtest.h>

namespace {

// One row of the test: a text holding a single game, and either the position it must end in or the
// error it must give.
struct PgnShape {
    const char* Name;
    std::string Text;
    const char* Fen; // the last position with its six fields; nullptr when the game is refused
    // This and the message are compared only when Fen is nullptr; rows that are read leave both at
    // their defaults.
    int ErrorLine = 0;
    const char* ErrorMessage = "";
};

// The moves form one long line with comments between nearly all of them, so Black's moves carry
// their own numbers, such as 1... c5. Move 6 packs in the hard parts: a ?! joined to the move,
// parentheses and a UTF-8 arrow inside a comment, a second comment right after it, and a real
// variation without a result. The expected clock of 5 counts from the capture 8. cxd4: Be7, Nc3,
// Qd6, Nb5, Qd8.
const std::string LichessExport =
    "[Event \"Rated Blitz game\"]\n"
    "[Site \"https://lichess.org/x7Kp2QmN\"]\n"
    "[Date \"2026.11.28\"]\n"
    "[White \"anna_k\"]\n"
    "[Black \"Brunnhilde\"]\n"
    "[Result \"0-1\"]\n"
    "[UTCDate \"2026.11.28\"]\n"
    "[UTCTime \"18:04:11\"]\n"
    "[WhiteElo \"1834\"]\n"
    "[BlackElo \"1902\"]\n"
    "[WhiteRatingDiff \"-6\"]\n"
    "[BlackRatingDiff \"+6\"]\n"
    "[Variant \"Standard\"]\n"
    "[TimeControl \"180+2\"]\n"
    "[ECO \"B22\"]\n"
    "[Opening \"Sicilian Defense: Alapin Variation\"]\n"
    "[Termination \"Normal\"]\n"
    "[Annotator \"lichess.org\"]\n"
    "\n"
    "1. e4 { [%eval 0.18] [%clk 0:03:00] } 1... c5 { [%eval 0.25] [%clk 0:03:00] } 2. c3 { "
    "[%eval 0.0] [%clk 0:03:01] } 2... d5 { [%eval 0.12] [%clk 0:03:01] } 3. exd5 { [%eval 0.1] "
    "[%clk 0:02:59] } 3... Qxd5 { [%eval 0.14] [%clk 0:03:00] } 4. d4 { [%eval 0.08] [%clk "
    "0:02:58] } 4... Nf6 { [%eval 0.15] [%clk 0:02:59] } 5. Nf3 { [%eval 0.11] [%clk 0:02:56] } "
    "5... e6 { [%eval 0.2] [%clk 0:02:58] } 6. Be2?! { (0.20 \xE2\x86\x92 -0.35) Inaccuracy. Na3 "
    "was best. } { [%eval -0.35] [%clk 0:02:50] } (6. Na3 cxd4 7. Nb5) 6... Nc6 { [%eval -0.3] "
    "[%clk 0:02:55] } 7. O-O { [%eval -0.28] [%clk 0:02:47] } 7... cxd4 { [%eval -0.25] [%clk "
    "0:02:53] } 8. cxd4 { [%eval -0.3] [%clk 0:02:47] } 8... Be7 { [%eval -0.2] [%clk 0:02:51] } "
    "9. Nc3 { [%eval -0.22] [%clk 0:02:45] } 9... Qd6 { [%eval -0.18] [%clk 0:02:50] } 10. Nb5 { "
    "[%eval -0.25] [%clk 0:02:40] } 10... Qd8 { [%eval -0.2] [%clk 0:02:49] } { White resigns. } "
    "0-1\n";

// Here the comments have no spaces inside the braces, the clocks have tenths of a second, and some
// tag values are web addresses. The game ends in mate on White's move, so the number stays 7 with
// Black to move. Ke7 has cost Black both castling rights, and the clock of 2 counts Ke7 and Nd5
// after the capture on f7.
const std::string ChessComExport =
    "[Event \"Live Chess\"]\n"
    "[Site \"Chess.com\"]\n"
    "[Date \"2026.12.02\"]\n"
    "[Round \"-\"]\n"
    "[White \"kasparovfan77\"]\n"
    "[Black \"Rook_n_Roll\"]\n"
    "[Result \"1-0\"]\n"
    "[Timezone \"UTC\"]\n"
    "[ECO \"C41\"]\n"
    "[ECOUrl \"https://www.chess.com/openings/Philidor-Defense-3.Bc4\"]\n"
    "[UTCDate \"2026.12.02\"]\n"
    "[UTCTime \"20:15:03\"]\n"
    "[WhiteElo \"1210\"]\n"
    "[BlackElo \"1187\"]\n"
    "[TimeControl \"600\"]\n"
    "[Termination \"kasparovfan77 won by checkmate\"]\n"
    "[StartTime \"20:15:03\"]\n"
    "[EndDate \"2026.12.02\"]\n"
    "[EndTime \"20:19:44\"]\n"
    "[Link \"https://www.chess.com/game/live/123456789012\"]\n"
    "\n"
    "1. e4 {[%clk 0:09:58.9]} 1... e5 {[%clk 0:09:57.2]} 2. Nf3 {[%clk 0:09:55.1]} 2... d6 "
    "{[%clk 0:09:54]} 3. Bc4 {[%clk 0:09:50.3]} 3... Bg4 {[%clk 0:09:49.8]} 4. Nc3 {[%clk "
    "0:09:41.5]} 4... g6 {[%clk 0:09:40]} 5. Nxe5 {[%clk 0:09:30.2]} 5... Bxd1 {[%clk "
    "0:09:35.6]} 6. Bxf7+ {[%clk 0:09:28.7]} 6... Ke7 {[%clk 0:09:33.1]} 7. Nd5# {[%clk "
    "0:09:27.5]} 1-0\n";

TEST(PgnShapes, EachReadsToTheLastPositionOrFailsAtItsLine) {
    const PgnShape shapes[] = {
        {"lichess export with clock and eval comments", LichessExport,
         "r1bqk2r/pp2bppp/2n1pn2/1N6/3P4/5N2/PP2BPPP/R1BQ1RK1 w kq - 5 11"},
        {"chess.com export", ChessComExport,
         "rn1q1bnr/ppp1kB1p/3p2p1/3NN3/4P3/8/PPPP1PPP/R1BbK2R b KQ - 2 7"},
        {"CRLF line ends",
         "[Event \"CRLF\"]\r\n[Site \"?\"]\r\n[Result \"1-0\"]\r\n\r\n"
         "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 ; the queen waits\r\n4. Qxf7# 1-0\r\n",
         "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4"},
        {"GNOME Chess tags",
         "[Event \"?\"]\n[Site \"?\"]\n[Date \"2026.12.16\"]\n[Round \"?\"]\n[White \"Anna\"]\n"
         "[Black \"GNU Chess\"]\n[Result \"*\"]\n[X-GNOME-BlackAI \"GNU Chess\"]\n"
         "[X-GNOME-BlackLevel \"normal\"]\n\n1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 *\n",
         "rnbqk2r/ppp1bppp/4pn2/3p2B1/2PP4/2N5/PP2PPPP/R2QKBNR w KQkq - 4 5"},
        {"byte-order mark", "\xEF\xBB\xBF[Event \"BOM\"]\n\n1. Nf3 d5 2. g3 Nf6 3. Bg2 *\n",
         "rnbqkb1r/ppp1pppp/5n2/3p4/8/5NP1/PPPPPPBP/RNBQK2R b KQkq - 2 3"},
        {"null moves in variations",
         "[Event \"Analysis\"]\n\n"
         "1. e4 e5 2. Nf3 (2. -- Nc6 3. Nf3) 2... Nc6 3. Bb5 (3. Bc4 Z0 4. d4) 3... a6 *\n",
         "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4"},
        {"e.p. after an en passant capture",
         "[Event \"Old notation\"]\n\n1. e4 Nf6 2. e5 d5 3. exd6 e.p. cxd6 4. Nf3 *\n",
         "rnbqkb1r/pp2pppp/3p1n2/8/8/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 4"},
        {"move numbers without a period",
         "[Event \"Bare numbers\"]\n\n1 Nf3 Nf6 2 g3 g6 3 Bg2 Bg7 4 0-0 0-0 5 d3 *\n",
         "rnbq1rk1/ppppppbp/5np1/8/8/3P1NP1/PPP1PPBP/RNBQ1RK1 b - - 0 5"},
        {"nested variations",
         "[Event \"Nested\"]\n\n1. e4 e5 2. Nf3 Nc6 (2... d6 3. d4 (3. Bc4 Be7 (3... Nf6 4. Ng5 "
         "(4. d3))) exd4) 3. Bc4 Bc5 4. c3 *\n",
         "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/2P2N2/PP1P1PPP/RNBQK2R b KQkq - 0 4"},
        {"castling written with zeros",
         "[Event \"Zeros\"]\n\n1. d4 Nf6 2. Nc3 g6 3. Bf4 Bg7 4. Qd2 0-0 5. 0-0-0 d6 *\n",
         "rnbq1rk1/ppp1ppbp/3p1np1/8/3P1B2/2N5/PPPQPPPP/2KR1BNR w - - 0 6"},
        {"promotions without =",
         "[Event \"Promotions\"]\n[SetUp \"1\"]\n[FEN \"8/P6k/8/8/8/8/1K5p/8 w - - 0 60\"]\n\n"
         "60. a8Q h1N 61. Qxh1+ Kg6 *\n",
         "8/8/6k1/8/8/8/1K6/7Q w - - 1 62"},
        {"a result in the middle of the moves",
         "[Event \"Cut short\"]\n\n1. e4 e5 2. Nf3 Nc6\n3. Bb5 1-0 a6 4. Ba4 *\n", nullptr, 4,
         "a result in the middle of the moves: 1-0"},
    };
    for (const PgnShape& shape : shapes) {
        const std::vector<PgnGameText> games = SplitPgnGames(shape.Text);
        // EXPECT rather than ASSERT lets the remaining rows run after a failure. The check for an
        // empty list must then come before back(), which is undefined on an empty vector.
        EXPECT_EQ(games.size(), 1u) << shape.Name;
        if (games.empty())
            continue;
        PgnSyntaxError error;
        const std::optional<TChessGame> game = ReplayPgnGame(games.back(), error);
        // A null Fen has to be sorted out first, because the next branch compares it as text. All
        // six fields count there, so a wrong clock or move number fails the row even when the
        // pieces are right.
        if (shape.Fen == nullptr) {
            EXPECT_FALSE(game) << shape.Name;
            EXPECT_EQ(error.Line, shape.ErrorLine) << shape.Name;
            EXPECT_EQ(error.Message, shape.ErrorMessage) << shape.Name;
        } else if (game) {
            EXPECT_EQ(FenOfGame(*game), shape.Fen) << shape.Name;
        } else {
            // Reports where a game that should have been read was refused, and goes on with the
            // next row.
            ADD_FAILURE() << shape.Name << ": line " << error.Line << ": " << error.Message;
        }
    }
}

} // namespace
