/*
 * Plays moves on a board, then walks its record with MoveBack, MoveForward and GoToPosition and
 * compares what is shown with snapshots taken during play. A position is addressed by move number
 * and side to move, so 1. e4 leads from move 1 White to move 1 Black. Stepping only changes which
 * recorded position is shown, while a new move drops what lay after it. Starting again or writing
 * a position sets a new first position, behind which no step may lead.
 */
#include "ChessBrd/model/Fen.h"
#include "GameTesting.h"

namespace {

class TakeBackTest : public GameTest {
protected:
    EventLog Events{Board};
};

TEST_F(TakeBackTest, StepsBackAndForwardWithinTheRecord) {
    Snapshot start = SnapshotOf(Board);
    EXPECT_FALSE(Board.MoveBack());
    EXPECT_FALSE(Board.MoveForward());
    EXPECT_EQ(SnapshotOf(Board), start);

    Play("e2e4");
    Snapshot afterE4 = SnapshotOf(Board);
    Play("e7e5");
    Snapshot afterE5 = SnapshotOf(Board);
    Events.Clear();

    ASSERT_TRUE(Board.MoveBack());
    EXPECT_EQ(SnapshotOf(Board), afterE4);
    EXPECT_EQ(Board.EnPassant(), E3);
    EXPECT_EQ(Board.ShownMove(), 1);
    EXPECT_FALSE(Board.ShownWhite());
    ASSERT_TRUE(Board.MoveBack());
    EXPECT_EQ(SnapshotOf(Board), start);
    EXPECT_TRUE(Board.ShownWhite());
    EXPECT_FALSE(Board.MoveBack());
    EXPECT_EQ(SnapshotOf(Board), start);

    ASSERT_TRUE(Board.MoveForward());
    ASSERT_TRUE(Board.MoveForward());
    EXPECT_EQ(SnapshotOf(Board), afterE5);
    EXPECT_EQ(Board.EnPassant(), E6);
    EXPECT_EQ(Board.ShownMove(), 2);
    EXPECT_FALSE(Board.MoveForward());
    EXPECT_EQ(Board.LastMove(), 2);
    EXPECT_EQ(Events.Joined(), "") << "taking back and replaying fire nothing";
}

TEST_F(TakeBackTest, GoToPositionReachesOnlyTheRecordedRange) {
    Play("e2e4 e7e5 g1f3");
    // After three plies the record runs from move 1 White to move 2 Black, so move 3 White is one
    // ply past its end.
    EXPECT_FALSE(Board.GoToPosition(3, true)) << "after the end";
    EXPECT_FALSE(Board.GoToPosition(3, false));
    EXPECT_FALSE(Board.GoToPosition(0, false)) << "before the start";
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. Both
    // extremes must be refused and leave move 2 on show.
    EXPECT_FALSE(Board.GoToPosition(-2147483647 - 1, true));
    EXPECT_FALSE(Board.GoToPosition(2147483647, true));
    EXPECT_EQ(Board.ShownMove(), 2);
    ASSERT_TRUE(Board.GoToPosition(1, true));
    EXPECT_EQ(Board.Position(), StartPlacement);
    ASSERT_TRUE(Board.GoToPosition(2, true));
    EXPECT_EQ(Board.EnPassant(), E6);
    ASSERT_TRUE(Board.GoToPosition(2, false)) << "the end itself";
}

TEST_F(TakeBackTest, ANewMoveCutsTheRecordOff) {
    Play("e2e4 e7e5 g1f3 b8c6");
    ASSERT_TRUE(Board.MoveBack());
    ASSERT_TRUE(Board.MoveBack());
    // The board shows White's move 2 again, so d2d4 takes the place of g1f3, and b8c6 goes with
    // it; the record then ends at move 2 Black.
    Play("d2d4");
    EXPECT_FALSE(Board.MoveForward());
    EXPECT_EQ(Board.LastMove(), 2);
    EXPECT_FALSE(Board.LastWhite());
    ASSERT_TRUE(Board.MoveBack());
    ASSERT_TRUE(Board.MoveForward());
    // Squares count from 1 and the placement from 0. A pawn on d4 and an empty f3 show that the
    // replay follows the new move.
    EXPECT_EQ(Board.Position()[D4 - 1], 'P');
    EXPECT_EQ(Board.Position()[F3 - 1], ' ');
}

TEST_F(TakeBackTest, CastlingAndEnPassantComeBackAndReplay) {
    SetUpPosition("r3k2r/8/8/8/5p2/8/4P3/R3K2R w KQkq -");
    Play("e1g1 e8c8 e2e4 f4e3");
    Snapshot end = SnapshotOf(Board);
    EXPECT_EQ(Board.Position()[E4 - 1], ' ') << "taken en passant";
    ASSERT_TRUE(Board.MoveBack());
    EXPECT_EQ(Board.Position()[E4 - 1], 'P');
    EXPECT_EQ(Board.EnPassant(), E3);
    ASSERT_TRUE(Board.GoToPosition(1, true));
    EXPECT_EQ(Board.Position(), ParseFen("r3k2r/8/8/8/5p2/8/4P3/R3K2R w - -")->Placement);
    EXPECT_EQ(Board.CastlingAllowed(), AllCastlingRights);
    ASSERT_TRUE(Board.GoToPosition(3, true));
    EXPECT_EQ(SnapshotOf(Board), end);
    EXPECT_TRUE(Board.CastlingAllowed().IsEmpty());
}

TEST_F(TakeBackTest, TakingBackAThreefoldRepetitionReopensPlay) {
    Play("g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8");
    ASSERT_FALSE(Board.HasLegalMove());
    // The start position stood on the board at plies 0, 4 and 8. One step back shows ply 7, a
    // position seen only twice, so the game is open again.
    ASSERT_TRUE(Board.MoveBack());
    EXPECT_TRUE(Board.HasLegalMove());
    EXPECT_TRUE(Board.IsLegalMove(F6, G8));
}

TEST_F(TakeBackTest, AGameBlackBeganHasNoFirstWhitePositionToShow) {
    Board.SetWhiteToMove(false);
    Play("e7e5");
    ASSERT_TRUE(Board.MoveBack());
    Snapshot first = SnapshotOf(Board);
    EXPECT_FALSE(Board.MoveBack());
    EXPECT_EQ(SnapshotOf(Board), first);
    EXPECT_EQ(Board.ShownMove(), 1);
    EXPECT_FALSE(Board.ShownWhite());
}

// Each way of starting again, then a game that Black begins: taking back must stop at its
// first position and never show one of the game before.
TEST_F(TakeBackTest, TakingBackNeverReachesAnEarlierGame) {
    // The unary plus turns each lambda into a plain function pointer, as the braced list needs one
    // common type.
    for (auto startAgain : {+[](TChessGame& board) { board.NewGame(); },
                            +[](TChessGame& board) { board.SetPosition("init"); }}) {
        // This game records a position for White's move 1. Were it left behind, a step back from
        // Black's move 1 in the next game would show it.
        SetUpPosition("4k3/8/8/8/8/8/4P3/4K3 w - -");
        Play("e2e4");
        startAgain(Board);
        EXPECT_FALSE(Board.MoveBack());
        Board.SetWhiteToMove(false);
        Play("e7e5");
        ASSERT_TRUE(Board.MoveBack());
        EXPECT_FALSE(Board.MoveBack());
        EXPECT_EQ(Board.Position(), StartPlacement);
        EXPECT_FALSE(Board.WhiteToMove());
    }
}

TEST_F(TakeBackTest, AWrittenPositionIsTheFirstThatTakingBackReaches) {
    Play("e2e4 e7e5");
    Board.SetPosition("init");
    Play("g1f3 b8c6");
    ASSERT_TRUE(Board.MoveBack());
    ASSERT_TRUE(Board.MoveBack());
    // SetPosition replaced only the pieces: White's turn, move number 2, the castling rights and
    // the en passant square E6 are still those after e7e5.
    EXPECT_EQ(SnapshotOf(Board), (Snapshot{StartPlacement, true, 2, AllCastlingRights, E6}));
    EXPECT_FALSE(Board.MoveBack());
}

TEST(LongGame, WalksBackToTheStartAndForwardAgain) {
    TChessGame board;
    const int plies = 700; // beyond move 256 of a fixed record
    std::vector<Snapshot> played = PlayRandomGame(board, 2024, plies);
    ASSERT_EQ(played.size(), std::size_t(plies + 1)) << "the random game ended early";
    ASSERT_GT(board.CurrentMove(), 256);

    // The last snapshot is the position already on show. Decrementing in the condition starts the
    // body at size - 2, here 699, and ends it at 0 without the unsigned index wrapping inside it.
    for (std::size_t i = played.size() - 1; i-- > 0;) {
        ASSERT_TRUE(board.MoveBack()) << "back to position " << i;
        ASSERT_EQ(SnapshotOf(board), played[i]) << "position " << i;
    }
    EXPECT_FALSE(board.MoveBack());
    for (std::size_t i = 1; i < played.size(); ++i) {
        ASSERT_TRUE(board.MoveForward()) << "forward to position " << i;
        ASSERT_EQ(SnapshotOf(board), played[i]) << "position " << i;
    }
    EXPECT_FALSE(board.MoveForward());
}

} // namespace
