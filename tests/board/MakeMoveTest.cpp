/*
 * Plays moves on a board and checks what each one fires, shows, records or refuses. The usual path
 * sets up a position from a FEN, plays the moves that lead to the one of interest, empties the
 * event log and then judges that single move. The log stays attached to the fixture's board for a
 * whole test, so a test that reads it has to clear it first or go through the helper that does.
 * Squares count from 1 at a8 while placements are strings indexed from 0, hence the "- 1" wherever
 * a square picks a letter.
 */
#include "BoardTesting.h"
#include "ChessBrd/model/Fen.h"

#include <sstream>

namespace {

class MakeMoveTest : public BoardTest {
protected:
    // The events of the last move after the others have been played.
    std::string EventsOfLastMove(const std::string& fen, const std::string& before,
                                 const std::string& last) {
        SetUpPosition(fen);
        Play(before);
        // Without this the joined string would begin with whatever the set-up and the earlier
        // moves fired.
        Events.Clear();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a string. A refused move therefore still hands back the
        // log, and the caller's comparison fails as well.
        EXPECT_TRUE(Make(last)) << last << " refused in " << BoardFen(Board.Game());
        return Events.Joined();
    }

    // The event index counts from 0 since the last Clear, so At(A8, 2) is the first letter of the
    // board seen by the third event.
    char At(Square sq, std::size_t event) const { return Events.Shown.at(event)[sq - 1]; }

    // Board belongs to the base fixture and is therefore built before this log attaches itself to
    // it.
    EventLog Events{Board};
};

struct Scenario {
    const char* Name;
    const char* Fen;
    // Moves parted by spaces, or empty when the position itself is the starting point.
    const char* Before;
    const char* Last;
    // The whole log in order, names parted by one space. Capture carries the letter of the piece
    // taken, so a white pawn taking a black one gives Capture:p. Mate and draw do not exclude each
    // other: a mate by a lone bishop announces both.
    const char* Events;
};

// clang-format off
const Scenario Scenarios[] = {
    {"quiet move", "startpos", "", "e2e4", "LegalMove Paint"},
    {"capture", "startpos", "e2e4 d7d5", "e4d5", "LegalMove Capture:p Paint"},
    {"promotion giving check", "4k3/P7/8/8/8/8/8/4K3 w - -", "", "a7a8",
     "LegalMove Promotion Check Paint"},
    {"capture and promotion", "1n2k3/P7/8/8/8/8/8/4K3 w - -", "", "a7b8",
     "LegalMove Capture:n Promotion Check Paint"},
    {"en passant", "startpos", "e2e4 a7a6 e4e5 d7d5", "e5d6", "LegalMove Capture:p Paint"},
    {"knight onto the en passant square", "4k3/8/8/1N1pP3/8/8/8/4K3 w - d6", "", "b5d6",
     "LegalMove Check Paint"},
    {"castling giving check", "5k2/8/8/8/8/8/8/4K2R w K -", "", "e1g1",
     "LegalMove Castle Check Paint"},
    {"fool's mate", "startpos", "f2f3 e7e5 g2g4", "d8h4", "LegalMove Check Mate Paint"},
    {"stalemate", "k7/8/2Q5/8/8/8/8/4K3 w - -", "", "c6b6", "LegalMove StaleMate Draw Paint"},
    {"king takes the last piece", "4k3/8/8/8/8/8/8/3qK3 w - -", "", "e1d1",
     "LegalMove Capture:q NoMatingMaterial Draw Paint"},
    {"king against king goes on", "4k3/8/8/8/8/8/8/3qK3 w - -", "e1d1", "e8e7",
     "LegalMove NoMatingMaterial Draw Paint"},
    {"two knights are too little", "4k3/8/8/8/8/8/8/1N2K1N1 w - -", "", "e1d1",
     "LegalMove NoMatingMaterial Draw Paint"},
    {"bishop and knight are enough", "4k3/8/8/8/8/8/8/1N2KB2 w - -", "", "e1d1",
     "LegalMove Paint"},
    {"mate with too little material", "k7/n1K5/B7/8/8/8/8/8 w - -", "", "a6b7",
     "LegalMove Check Mate NoMatingMaterial Draw Paint"},
    {"knight dance", "startpos", "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1", "f6g8",
     "LegalMove ThreefoldPosition Draw Paint"},
    {"no Black king", "8/8/8/8/8/8/4P3/4K3 w - -", "", "e2e3", "LegalMove Check Mate Paint"},
};
// clang-format on

TEST_F(MakeMoveTest, EventsComeInTheirOrder) {
    // Rows share one board, so the set-up of a row must also undo the end of the game before it:
    // the stalemate row has to get its move accepted right after a mate.
    for (const Scenario& scenario : Scenarios)
        EXPECT_EQ(EventsOfLastMove(scenario.Fen, scenario.Before, scenario.Last), scenario.Events)
            << scenario.Name;
}

// At LegalMove the moving piece already stands on its new square, but the rest of the move is
// still to come. Castling brings the rook over before its event, while a promotion and an en
// passant capture change the board after theirs.
TEST_F(MakeMoveTest, EachEventSeesTheBoardOfItsStep) {
    EventsOfLastMove("4k3/8/8/8/8/8/8/4K2R w K -", "", "e1g1"); // LegalMove Castle Paint
    EXPECT_EQ(At(G1, 0), 'K');
    EXPECT_EQ(At(H1, 0), 'R') << "the rook waits in its corner at LegalMove";
    EXPECT_EQ(At(F1, 1), 'R');
    EXPECT_EQ(At(H1, 1), ' ');

    // The king on e8 makes the new queen give check along the rank, which supplies a third event
    // to look at after the pawn has been replaced.
    EventsOfLastMove("4k3/P7/8/8/8/8/8/4K3 w - -", "", "a7a8"); // LegalMove Promotion Check
    EXPECT_EQ(At(A8, 0), 'P');
    EXPECT_EQ(At(A8, 1), 'P');
    EXPECT_EQ(At(A8, 2), 'Q');

    EventsOfLastMove("startpos", "e2e4 a7a6 e4e5 d7d5", "e5d6"); // LegalMove Capture Paint
    EXPECT_EQ(At(D6, 0), 'P');
    EXPECT_EQ(At(D5, 1), 'p') << "the pawn is taken after it is reported";
    EXPECT_EQ(At(D5, 2), ' ');
}

// Entries go by move number and side to move. The one for (1, White) holds the position before
// e2e4 together with that move; the one for (1, Black) holds the position reached, and its move
// stays None because Black has not answered.
TEST_F(MakeMoveTest, TheRecordHoldsBothPositionsOfAMove) {
    Play("e2e4");
    const MoveInfo& from = Board.RecordEntry(1, true);
    EXPECT_EQ(from.Placement, StartPlacement);
    EXPECT_EQ(from.Castling, AllCastlingRights);
    EXPECT_EQ(from.EnPassantSq, None);
    EXPECT_EQ(from.Move.From, E2);
    EXPECT_EQ(from.Move.To, E4);
    const MoveInfo& reached = Board.RecordEntry(1, false);
    EXPECT_EQ(reached.Placement, Board.Position());
    // The square passed over is recorded after the double step even though no black pawn stands on
    // d4 or f4 to use it.
    EXPECT_EQ(reached.EnPassantSq, E3);
    EXPECT_EQ(reached.Move.From, None);
    EXPECT_EQ(SnapshotOf(Board.Game()),
              (Snapshot{Board.Position(), false, 1, AllCastlingRights, E3}));
    EXPECT_EQ(Board.LastMove(), 1);
    EXPECT_FALSE(Board.LastWhite());
    EXPECT_EQ(Board.ShownMove(), 1);
    EXPECT_FALSE(Board.ShownWhite());

    Play("e7e5");
    // Black's answer completes move 1, so the number rises to 2. LastMove and ShownMove name the
    // position reached, not the move that led to it.
    EXPECT_EQ(Board.CurrentMove(), 2);
    EXPECT_TRUE(Board.WhiteToMove());
    EXPECT_EQ(Board.EnPassant(), E6);
    EXPECT_EQ(Board.LastMove(), 2);
    EXPECT_TRUE(Board.ShownWhite());
}

TEST_F(MakeMoveTest, RefusedMovesChangeNothing) {
    // GameOver must be false after the try even where it was true before, as after the mate and
    // the threefold below.
    auto expectRefused = [&](Square from, Square to) {
        Snapshot before = SnapshotOf(Board.Game());
        int last = Board.LastMove();
        Events.Clear();
        EXPECT_FALSE(Board.MakeMove(from, to)) << int(from) << " to " << int(to);
        EXPECT_EQ(SnapshotOf(Board.Game()), before);
        EXPECT_EQ(Board.LastMove(), last);
        EXPECT_EQ(Events.Joined(), "");
        EXPECT_FALSE(Board.GameOver());
    };
    // Squares off the board come first (None, 65 as one past the last square, 255), then an empty
    // square, a piece of the side not to move, a pawn step too long and a move that goes nowhere.
    // The first pair spells out its type so that the bare braces after it can convert to it.
    for (auto [from, to] : {std::pair{None, E4},
                            {E2, None},
                            {E2, Square(65)},
                            {Square(255), Square(255)},
                            {E4, E5},
                            {E7, E5},
                            {E2, E5},
                            {E2, E2}})
        expectRefused(from, to);

    Play("f2f3 e7e5 g2g4 d8h4");
    EXPECT_TRUE(Board.GameOver()) << "mate with a handler";
    // The queen on h4 covers f2 through the empty g3, so the rules forbid this move too. G1 to F3
    // further down is a normal knight move that the ended game alone rules out.
    expectRefused(E1, F2);

    SetUpPosition("startpos");
    Play("g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8");
    EXPECT_TRUE(Board.GameOver()) << "threefold with a draw handler";
    expectRefused(G1, F3);
}

// The same mate as above, but with no handler assigned: the side to move has no legal move, and
// still GameOver stays false.
TEST(MakeMoveWithoutHandlers, GameOverNeedsTheHandler) {
    TChessBrd board;
    board.SetAnimateMoves(false);
    for (auto [from, to] : {std::pair{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}})
        ASSERT_TRUE(board.MakeMove(from, to));
    EXPECT_FALSE(board.GameOver());
    EXPECT_FALSE(board.HasLegalMove());
}

// The handler receives the current choice by reference and may replace it. The letter's case does
// not matter for the side: 'n' becomes 'N' for White and stays 'n' for Black.
TEST_F(MakeMoveTest, PromotionHandlerChoosesThePieceForLaterPromotions) {
    char offered = 0;
    Board.OnPromotion = [&](TObject* sender, Square, Square, char& piece) {
        EXPECT_EQ(sender, &Board);
        offered = piece;
        piece = 'n';
    };
    SetUpPosition("8/P6k/8/8/8/8/p7/4K3 w - -");
    Play("a7a8");
    EXPECT_EQ(offered, 'q');
    EXPECT_EQ(Board.Position()[A8 - 1], 'N');

    // With the handler gone, the second promotion can take its knight only from the choice the
    // board has kept.
    Board.OnPromotion = nullptr;
    Play("a2a1");
    EXPECT_EQ(Board.Position()[A1 - 1], 'n');
    EXPECT_EQ(Board.PromotionPiece(), 'n');
}

TEST_F(MakeMoveTest, PromotionHandlerCannotPutAnUnknownLetterOnTheBoard) {
    // The first call is offered 'q' and answers 'R'; the second is offered that 'R' and answers
    // 'x', which names no piece.
    Board.OnPromotion = [](TObject*, Square, Square, char& piece) {
        piece = piece == 'R' ? 'x' : 'R';
    };
    SetUpPosition("8/P6k/8/8/8/8/p7/4K3 w - -");
    Play("a7a8");
    EXPECT_EQ(Board.Position()[A8 - 1], 'R') << "an upper-case letter is a valid choice";
    Play("a2a1");
    EXPECT_EQ(Board.PromotionPiece(), 'R') << "'x' is refused and the last choice kept";
    EXPECT_EQ(Board.Position()[A1 - 1], 'r');
}

struct RightsCase {
    const char* Fen;
    const char* Move;
    const char* RightsAfter;
};

// A right is lost when a move leaves or reaches the home square of its king or rook. A1 to A8 does
// both at once: White loses Q, Black loses q, and Kk remains.
TEST_F(MakeMoveTest, CastlingRightsGoWithTheSquaresLeftAndReached) {
    const RightsCase cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1g1", "kq"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1e2", "kq"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "h1h5", "Qkq"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "a1a8", "Kk"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "h8h1", "Qq"},
        {"r3k2r/8/8/8/8/6n1/8/R3K2R b KQkq -", "g3h1", "Qkq"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8c8", "KQ"},
    };
    for (const RightsCase& rights : cases) {
        SetUpPosition(rights.Fen);
        Play(rights.Move);
        // The castling rights are the third field of a FEN, after the placement and the side to
        // move.
        std::istringstream fields(BoardFen(Board.Game()));
        std::string placement, side, castling;
        fields >> placement >> side >> castling;
        EXPECT_EQ(castling, rights.RightsAfter) << rights.Move << " in " << rights.Fen;
    }
    SetUpPosition("r3k2r/8/8/8/8/8/8/R3K2R b KQkq -");
    Play("e8c8");
    // The first eight letters are rank 8 from a to h: king on c8, rook on d8, and the h8 rook
    // untouched.
    EXPECT_EQ(Board.Position().substr(0, 8), "  kr   r");
}

TEST_F(MakeMoveTest, ALineTakenBackLeavesNoFalseStalemate) {
    // The threefold line leaves the start placement in the entry of (5, White); the move
    // played instead reaches another placement there.
    Play("g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8");
    // Takes back f6g8 alone, so Black is to move again with the knight on f6.
    ASSERT_TRUE(Board.MoveBack());
    Events.Clear();
    Play("f6h5");
    EXPECT_EQ(Events.Joined(), "LegalMove Paint");
    EXPECT_TRUE(Board.HasLegalMove());
}

// A drop that the rules refuse leaves the engine unhalted just as an accepted one does.
TEST_F(MakeMoveTest, MoveFromDropHandsTheTurnOn) {
    EXPECT_FALSE(Board.MoveFromDrop(E2, E5));
    EXPECT_FALSE(Board.EngineHalted());
    EXPECT_TRUE(Board.MoveFromDrop(E2, E4));
    EXPECT_FALSE(Board.EngineHalted());
    EXPECT_EQ(Board.Position()[E4 - 1], 'P');
}

} // namespace
