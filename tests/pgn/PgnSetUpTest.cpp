// Games read by the rules of chess alone, from the start or from a FEN tag with its counters,
// and written back with the move numbers of the game.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A lap is four half-moves that bring both knights home, so the start position comes back after
// each one and no pawn move or capture resets the halfmove clock. It uses up two move numbers: 30
// laps from move 1 end with move 60, and the caller goes on at 61. The space at the end lets more
// moves be appended.
std::string KnightLaps(int laps, int firstMove) {
    std::string moves;
    for (int lap = 0; lap < laps; ++lap) {
        const int move = firstMove + 2 * lap;
        moves += std::to_string(move) + ". Nf3 Nf6 " + std::to_string(move + 1) + ". Ng1 Ng8 ";
    }
    return moves;
}

struct ReadCase {
    const char* Name;
    std::string Text;
    int ErrorLine;   // 0: the game is read
    const char* Fen; // the final position, or the error
};

// The last two FEN fields carry the point of the rows that are read. Thirty laps are 120
// half-moves, past the 100 of the fifty-move rule, and e4 then sets the clock to 0 while the
// number stays 61 until Black moves. From counters 10 and 23, Kd7 and Ra2 make the clock 12, and
// Black's move raises the number to 24. In the long game g4 resets the clock, and Bd3 and Re6
// bring it to 2.
const ReadCase Cases[] = {
    {"goes on after an unclaimed threefold repetition",
     "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 *\n", 0,
     "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 5"},
    {"goes on past fifty moves", KnightLaps(30, 1) + "61. e4 *\n", 0,
     "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 61"},
    {"counts on from the FEN tag's counters",
     "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/R3K3 b - - 10 23\"]\n\n23... Kd7 24. Ra2 *\n", 0,
     "8/3k4/8/8/8/8/R7/4K3 b - - 12 24"},
    {"takes the counters a game of many moves reaches",
     "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O "
     "9. h3 Nb8 10. d4 Nbd7 11. c4 c6 12. cxb5 axb5 13. Nc3 Bb7 14. Bg5 b4 15. Nb1 h6 "
     "16. Bh4 c5 17. dxe5 Nxe4 18. Bxe7 Qxe7 19. exd6 Qf6 20. Nbd2 Nxd6 21. Nc4 Nxc4 "
     "22. Bxc4 Nb6 23. Ne5 Rae8 24. Bxf7+ Rxf7 25. Nxf7 Rxe1+ 26. Qxe1 Kxf7 27. Qe3 Qg5 "
     "28. Qxg5 hxg5 29. b3 Ke6 30. a3 Kd6 31. axb4 cxb4 32. Ra5 Nd5 33. f3 Bc8 34. Kf2 Bf5 "
     "35. Ra7 g6 36. Ra6+ Kc5 37. Ke1 Nf4 38. g3 Nxh3 39. Kd2 Kb5 40. Rd6 Kc5 41. Ra6 Nf2 "
     "42. g4 Bd3 43. Re6 1/2-1/2\n",
     0, "8/8/4R1p1/2k3p1/1p4P1/1P1b1P2/3K1n2/8 b - - 2 43"},
    {"refuses a FEN tag of an impossible position",
     "[Event \"x\"]\n[FEN \"8/8/8/8/8/8/8/4K3 w - - 0 1\"]\n\n1. Kd2 *\n", 2,
     "the FEN tag holds no position: Black has no king"},
};

TEST(PgnSetUp, ReadsEachGameByTheRulesAloneWithItsCounters) {
    for (const ReadCase& c : Cases) {
        const std::vector<PgnGameText> games = SplitPgnGames(c.Text);
        // Stops the test here, since games[0] below would be out of range if nothing was split
        // off.
        ASSERT_EQ(games.size(), 1u) << c.Name;
        PgnSyntaxError error;
        const std::optional<TChessGame> game = ReplayPgnGame(games[0], error);
        if (c.ErrorLine == 0) {
            ASSERT_TRUE(game) << c.Name << ": line " << error.Line << ": " << error.Message;
            EXPECT_EQ(FenOfGame(*game), c.Fen) << c.Name;
        } else {
            EXPECT_FALSE(game) << c.Name;
            EXPECT_EQ(error.Line, c.ErrorLine) << c.Name;
            EXPECT_EQ(error.Message, c.Fen) << c.Name;
        }
    }
}

TEST(PgnSetUp, WritesAGameSetUpLaterWithItsOwnMoveNumbers) {
    TChessGame game;
    ASSERT_TRUE(SetUpGameFromFen(game, "8/8/8/8/8/2k5/4p3/1K6 b - - 4 23"));
    // No promotion piece is passed, so the game's own choice applies; the text checked below shows
    // a queen.
    ASSERT_TRUE(game.MakeMove(E2, E1));
    ASSERT_TRUE(game.MakeMove(B1, A2));
    const std::string written = WritePgnGame(game, PgnHeader{});
    EXPECT_NE(written.find("[FEN \"8/8/8/8/8/2k5/4p3/1K6 b - - 4 23\"]\n"), std::string::npos)
        << written;
    // The line must open with 23 and three dots because Black moves first, and White's reply takes
    // number 24. The star stands for a game without a result.
    EXPECT_NE(written.find("\n23... e1=Q+ 24. Ka2 *\n"), std::string::npos) << written;

    PgnSyntaxError error;
    const std::optional<TChessGame> reread = ReplayPgnGame(SplitPgnGames(written)[0], error);
    ASSERT_TRUE(reread) << written << "line " << error.Line << ": " << error.Message;
    EXPECT_EQ(FenOfGame(*reread), FenOfGame(game));
    // The promotion is a pawn move and sets the clock from 4 to 0, then Ka2 makes it 1. Black's
    // move raised the number from 23 to 24.
    EXPECT_EQ(FenOfGame(*reread), "8/8/8/8/8/2k5/K7/4q3 b - - 1 24");
}

// The first position of a game that Black begins is the one with Black to move: one take-back
// reaches it, a second finds nothing before it.
TEST(PgnSetUp, AGameBlackBeginsTakesBackToItsFirstPositionOnly) {
    const std::vector<PgnGameText> games = SplitPgnGames(
        "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\n\n1... e5 *\n");
    PgnSyntaxError error;
    std::optional<TChessGame> game = ReplayPgnGame(games.at(0), error);
    ASSERT_TRUE(game) << error.Message;
    EXPECT_EQ(game->FirstMove(), 1);
    EXPECT_FALSE(game->FirstWhite());
    ASSERT_TRUE(game->MoveBack());
    EXPECT_FALSE(game->WhiteToMove());
    // Comparing the whole FEN shows that the take-back also restores the en passant square e3 and
    // both counters, not just the pieces.
    EXPECT_EQ(FenOfGame(*game), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_FALSE(game->MoveBack());
    // The refused take-back must not have passed the turn to White.
    EXPECT_FALSE(game->WhiteToMove());
    EXPECT_TRUE(game->HasLegalMove()) << "Black is to move in the first position";
}

} // namespace
