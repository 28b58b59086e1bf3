/*
 * Tests moving pieces by clicks: a first click marks a piece, and a second one moves it, passes
 * the mark on or takes it away. The fixture turns animation off and writes the board's legal and
 * illegal move events into one Log, so a test can compare the marked square, the placement and the
 * events after each sequence. Placements are strings of 64 characters in which square s stands at
 * index s - 1, and the expected ones are made from a known placement with Moved. Log is shared by
 * all steps of a test, so it is cleared after the set-up and before the clicks.
 */
#include "HostedBoard.h"
#include "platform/PictureChooser.h"

#include <QApplication>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Name(Square square) {
    if (square == None)
        return "none";
    // Squares count from 1 at a8 along the ranks: E2 is 53, so 52 % 8 = 4 gives 'e' and 52 / 8 = 6
    // gives '2'.
    return {char('a' + (square - 1) % 8), char('8' - (square - 1) / 8)};
}

using Events = std::vector<std::string>;

class ClickMoveTest : public HostedBoard {
protected:
    // Both handlers write to the same Log, so an empty list of expected events also proves that no
    // illegal move was reported.
    ClickMoveTest() {
        Board->SetAnimateMoves(false);
        Board->OnLegalMove = [this](TObject*, Square from, Square to) {
            Log.push_back("legal " + Name(from) + Name(to));
        };
        Board->OnIllegalMove = [this](TObject*, Square square) {
            Log.push_back("illegal " + Name(square));
        };
    }

    void Click(Square square) {
        Press(CellCentre(square));
        Release(CellCentre(square));
    }
    // The second press of a double click, as the toolkit sends it for a quick second click.
    void SecondClickOfADouble(Square square) {
        // The event is built by hand because the toolkit sends a double-click event in place of
        // the second press; a board that handled only plain presses would miss this click.
        const QPoint at = CellCentre(square);
        QMouseEvent press(QEvent::MouseButtonDblClick, at, Board->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Board, &press);
        Release(at);
    }
    // The key goes to the host window and not to the board itself.
    void Escape() { QTest::keyClick(&Host, Qt::Key_Escape); }
    TPictureChooser* Chooser() const { return Board->findChild<TPictureChooser*>(); }

    Events Log;
};

// Edits the text only and knows no rules: whatever stood on the target is overwritten, and a pawn
// reaching the last rank stays a pawn until the caller changes it.
std::string Moved(std::string placement, Square from, Square to) {
    placement[to - 1] = placement[from - 1];
    placement[from - 1] = ' ';
    return placement;
}

const std::string Start = StartPlacement;

// Each case starts from the first position, White to move, and ends with the piece marked
// and the position after it.
TEST_F(ClickMoveTest, ClicksMarkMoveAndUnmark) {
    struct Case {
        const char* what;
        // Kept as a function so that the clicks run in the loop below, after NewGame, and not
        // while the table is being built.
        std::function<void()> clicks;
        Square marked;
        std::string placement;
        Events events;
    };
    const Case cases[] = {
        {"a piece of the side to move", [this] { Click(E2); }, E2, Start, {}},
        {"a target moves the piece",
         [this] {
             Click(E2);
             Click(E4);
         },
         None,
         Moved(Start, E2, E4),
         {"legal e2e4"}},
        {"a knight's target",
         [this] {
             Click(G1);
             Click(F3);
         },
         None,
         Moved(Start, G1, F3),
         {"legal g1f3"}},
        {"another own piece takes the mark",
         [this] {
             Click(E2);
             Click(G1);
         },
         G1,
         Start,
         {}},
        {"the marked piece again unmarks",
         [this] {
             Click(E2);
             Click(E2);
         },
         None,
         Start,
         {}},
        {"an empty square that is no target unmarks quietly",
         [this] {
             // The pawn on e2 reaches only e3 and e4. The refused click must also leave the log
             // empty.
             Click(E2);
             Click(E5);
         },
         None,
         Start,
         {}},
        {"a piece of the other side that cannot be taken unmarks",
         [this] {
             Click(E2);
             Click(E7);
         },
         None,
         Start,
         {}},
        {"a piece of the side not to move is not marked", [this] { Click(E7); }, None, Start, {}},
        {"the border unmarks",
         [this] {
             Click(E2);
             // The border is 24 pixels wide, so (5, 5) lies outside the squares.
             Press(QPoint(5, 5));
             Release(QPoint(5, 5));
         },
         None,
         Start,
         {}},
        {"Escape unmarks",
         [this] {
             Click(E2);
             Escape();
         },
         None,
         Start,
         {}},
        {"a quick second click on the target still moves",
         [this] {
             Click(E2);
             SecondClickOfADouble(E4);
         },
         None,
         Moved(Start, E2, E4),
         {"legal e2e4"}},
        {"a press that became a drag is no click",
         [this] {
             // The drag plays its own piece although e2 is marked, and the mark is gone
             // afterwards.
             Click(E2);
             Drag(CellCentre(G1), CellCentre(F3));
         },
         None,
         Moved(Start, G1, F3),
         {"legal g1f3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board->NewGame();
        // Cleared after NewGame, so that only the events of the clicks are compared.
        Log.clear();
        c.clicks();
        EXPECT_EQ(Board->MarkedSquare(), c.marked);
        EXPECT_EQ(Placement(), c.placement);
        EXPECT_EQ(Log, c.events);
    }
}

// As a drop there does, a click move made at an earlier position replaces the rest of the record.
TEST_F(ClickMoveTest, ClickMoveOnAnEarlierPositionReplacesTheRest) {
    ASSERT_TRUE(Board->MakeMove(E2, E4));
    ASSERT_TRUE(Board->MakeMove(E7, E5));
    // The position after 1. e4 is on show again with Black to move, while e7e5 is still in the
    // record.
    ASSERT_TRUE(Board->MoveBack());
    Click(D7);
    Click(D5);
    // Move 2 with White to move is the position right after Black's first move, so the record ends
    // with d7d5 and nothing of the old line follows it.
    EXPECT_EQ(Board->LastMove(), 2);
    EXPECT_TRUE(Board->LastWhite());
    EXPECT_EQ(Placement(), Moved(Moved(Start, E2, E4), D7, D5));
}

// What ends a drag quietly also takes the mark away.
TEST_F(ClickMoveTest, ChangesOfTheGameUnmark) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a move made by the host", [this] { Board->MakeMove(D2, D4); }},
        {"a new game", [this] { Board->NewGame(); }},
        {"a position set up", [this] { Board->SetPosition(StartPlacement); }},
        {"the side to move set", [this] { Board->SetWhiteToMove(true); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Board->NewGame();
        Click(E2);
        // Without this check a click that marked nothing would let the test pass.
        ASSERT_EQ(Board->MarkedSquare(), E2);
        change();
        EXPECT_EQ(Board->MarkedSquare(), None);
    }
}

TEST_F(ClickMoveTest, ComputersPiecesAreNotMarked) {
    // A custom engine without a handler never moves, so the computer stays to move.
    Board->SetCustomEngine(true);
    // The custom engine has to be in place before the computer gets the side to move.
    Board->SetComputerPlaysWhite(true);
    Click(E2);
    EXPECT_EQ(Board->MarkedSquare(), None);
    // The same click marks the pawn once White is no longer the computer's, so it was the
    // computer's turn that blocked it above.
    Board->SetComputerPlaysWhite(false);
    Click(E2);
    EXPECT_EQ(Board->MarkedSquare(), E2);
}

// The chooser opens as after a drop; the pick plays the move, a cancel leaves the pawn.
TEST_F(ClickMoveTest, ClickOnTheLastRankOffersThePromotion) {
    std::string placement(64, ' ');
    placement[A8 - 1] = 'k';
    placement[H1 - 1] = 'K';
    placement[E7 - 1] = 'P';
    Board->SetAskPromotionPiece(true);
    for (const bool pick : {true, false}) {
        SCOPED_TRACE(pick ? "picked" : "cancelled");
        // Set up anew for each round, because the round with a pick uses up the pawn.
        Board->SetPosition(placement);
        Board->SetWhiteToMove(true);
        Log.clear();
        Click(E7);
        Click(E8);
        ASSERT_NE(Chooser(), nullptr);
        ASSERT_TRUE(Chooser()->Offering());
        // While the chooser is open the pawn still stands on e7; the move waits for the choice.
        EXPECT_EQ(Placement(), placement);
        QTest::keyClick(Chooser(), pick ? Qt::Key_N : Qt::Key_Escape);
        std::string after = Moved(placement, E7, E8);
        // Moved has put 'P' on e8, and the piece picked with the N key takes its place.
        after[E8 - 1] = 'N';
        EXPECT_EQ(Placement(), pick ? after : placement);
        EXPECT_EQ(Log, pick ? Events{"legal e7e8"} : Events{});
        EXPECT_EQ(Board->MarkedSquare(), None);
    }
}

TEST_F(ClickMoveTest, ClickOnTheLastRankPromotesAtOnceUnlessAsked) {
    std::string placement(64, ' ');
    placement[A8 - 1] = 'k';
    placement[H1 - 1] = 'K';
    placement[E7 - 1] = 'P';
    Board->SetPosition(placement);
    Click(E7);
    Click(E8);
    // The queen stands there as soon as the second click is done, with no choice in between.
    EXPECT_EQ(Placement()[E8 - 1], 'Q');
}

} // namespace
