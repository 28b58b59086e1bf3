/*
 * Tests what a host can write into a game and what writing leaves alone: the placement, the side,
 * the move number, castling rights, the en passant square and the record of earlier positions.
 * Each test starts with a fresh Board from the shared fixture, plays or writes on it, then reads
 * it back. Placements are texts of 64 characters from a8 to h1, while BoardSlots has one more slot
 * at each end.
 */
#include "GameTesting.h"

#include <string>

namespace {

const std::string Start = StartPlacement;
const std::string Blanks(64, ' ');

using PositionTest = GameTest;

TEST_F(PositionTest, NewBoardHoldsTheStartOfAGame) {
    EXPECT_EQ(Board.Position(), Start);
    EXPECT_TRUE(Board.WhiteToMove());
    EXPECT_EQ(Board.CurrentMove(), 1);
    EXPECT_EQ(Board.CastlingAllowed(), AllCastlingRights);
    EXPECT_EQ(Board.EnPassant(), None);
    EXPECT_EQ(Board.PromotionPiece(), 'q');
    EXPECT_EQ(Board.BoardSlots()[0], '_');
    EXPECT_EQ(Board.BoardSlots()[65], '\0');
}

struct WrittenText {
    std::string Text;
    std::string Expected;
};

// Short text is filled up with blanks, text past 64 characters is ignored and an unknown letter
// becomes a blank. A zero ends the text: at index 19 it leaves 19 characters and 45 blanks.
// "newgame!" is no keyword, so only its n is read, as a knight on a8.
TEST_F(PositionTest, WritingReadsEachCharacterIntoItsSquare) {
    std::string sixtyThree = Start.substr(0, 63);
    std::string withX = Start;
    withX[8] = 'x';
    std::string zeroAt20 = Start;
    zeroAt20[19] = '\0';
    const WrittenText cases[] = {
        {"", Blanks},
        {sixtyThree, sixtyThree + " "},
        {withX, Start.substr(0, 8) + " " + Start.substr(9)},
        {Start + "KKKKKK", Start},
        {zeroAt20, Start.substr(0, 19) + std::string(45, ' ')},
        {"init", Start},
        {"INIT", Start},
        {"NewGame", Start},
        {"newgame!", "n" + std::string(63, ' ')},
    };
    for (const WrittenText& written : cases) {
        Board.SetPosition(written.Text);
        EXPECT_EQ(Board.Position(), written.Expected) << '"' << written.Text << '"';
        EXPECT_EQ(Board.BoardSlots()[65], '\0');
    }
}

TEST_F(PositionTest, WritingKeepsTheSideMoveNumberAndEnPassantSquare) {
    Play("e2e4 e7e5 g1f3");
    Board.SetEnPassant(D6);
    Board.SetPosition("Init");
    EXPECT_EQ(Board.Position(), Start);
    EXPECT_EQ(Board.BoardSlots()[0], '_');
    EXPECT_FALSE(Board.WhiteToMove());
    EXPECT_EQ(Board.CurrentMove(), 2);
    EXPECT_EQ(Board.EnPassant(), D6);

    Board.SetPosition(Blanks);
    EXPECT_EQ(Board.BoardSlots()[0], ' ');
    EXPECT_EQ(Board.ColorOfPiece(None), -1);
}

TEST_F(PositionTest, EnPassantTakesThirdAndSixthRankSquaresOnly) {
    Board.SetEnPassant(E3);
    EXPECT_EQ(Board.EnPassant(), E3);
    // None is among the ignored values, so this setter does not clear a square once set.
    for (int ignored : {int(E4), int(None), int(H8), int(A2), int(H7), 65, 200})
        Board.SetEnPassant(Square(ignored));
    EXPECT_EQ(Board.EnPassant(), E3);
    Board.SetEnPassant(H6);
    EXPECT_EQ(Board.EnPassant(), H6);
}

TEST_F(PositionTest, NewGameStartsOverWithAFreshRecord) {
    Play("e2e4 e7e5 g1f3 b8c6");
    Board.SetCastlingAllowed(CastleSet());
    Board.NewGame();
    EXPECT_EQ(SnapshotOf(Board), (Snapshot{Start, true, 1, AllCastlingRights, None}));
    EXPECT_EQ(Board.LastMove(), 1);
    EXPECT_EQ(Board.ShownMove(), 1);
    EXPECT_TRUE(Board.LastWhite());
    // Move 1 reads empty too, although the board holds the start.
    for (int move : {1, 2, 3})
        EXPECT_TRUE(Board.RecordEntry(move, true).Placement.empty()) << move;
}

TEST_F(PositionTest, AWrittenPositionStartsAFreshRecordWhereItStands) {
    Play("e2e4 e7e5 g1f3");
    Board.SetPosition("init");
    EXPECT_TRUE(Board.RecordEntry(1, true).Placement.empty());
    EXPECT_TRUE(Board.RecordEntry(2, true).Placement.empty());
    // Three plies left Black to move in move 2, and writing keeps that, so the new record begins
    // and ends there.
    EXPECT_EQ(Board.FirstMove(), 2);
    EXPECT_FALSE(Board.FirstWhite());
    EXPECT_EQ(Board.LastMove(), 2);
    EXPECT_FALSE(Board.LastWhite());
}

// A host begins the next game with Black to move: the start placement that the earlier game
// recorded must not count towards a repetition in this one.
TEST_F(PositionTest, RepetitionCountsOnlyTheCurrentGame) {
    EventLog events(Board);
    // The unary plus turns each lambda into a plain function pointer, giving the list the one
    // element type it needs.
    for (auto startAgain : {+[](TChessGame& board) { board.NewGame(); },
                            +[](TChessGame& board) { board.SetPosition("init"); }}) {
        Board.NewGame();
        Play("e2e4");
        startAgain(Board);
        Board.SetWhiteToMove(false);
        events.Clear();
        Play("g8f6 g1f3 f6g8 f3g1");
        EXPECT_EQ(events.Joined().find("ThreefoldPosition"), std::string::npos) << events.Joined();
        EXPECT_FALSE(Board.IsThreefoldRepetition());
        // Play expects acceptance, so this also shows that the board is not refusing moves.
        Play("g8f6");
    }
}

TEST_F(PositionTest, RecordEntriesNeverWrittenReadEmpty) {
    for (int move : {-1, 0, 2, 300})
        EXPECT_TRUE(Board.RecordEntry(move, true).Placement.empty()) << move;
}

TEST_F(PositionTest, ThreefoldRepetitionCountsPlacementsOnRecord) {
    const std::string dance = "g1f3 g8f6 f3g1 f6g8";
    Play(dance);
    EXPECT_FALSE(Board.IsThreefoldRepetition()) << "the start stands at (1, White), (3, White)";
    Play(dance);
    EXPECT_TRUE(Board.IsThreefoldRepetition()) << "and at (5, White)";
    EXPECT_EQ(Board.RecordEntry(3, true).Placement, Start);
}

} // namespace
