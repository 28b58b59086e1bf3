/*
 * Follows a promotion from the drop of the pawn to the finished move or its cancellation. When the
 * board asks, the drop opens a TPictureChooser, and position and turn stay as they are until a
 * pick plays the move or a cancel gives it up. The fixture's handlers record the piece that
 * OnPromotion reports and count illegal moves; neither a pick nor a cancel may count as one.
 */
#include "BoardPixels.h"
#include "HostedBoard.h"
#include "platform/PictureChooser.h"

#include <functional>
#include <string>

namespace {

// A White pawn on e7 and a Black pawn on d2, each one step from promoting; the kings stand in
// the corners.
std::string PawnsAboutToPromote() {
    // The string starts at index 0 but square numbers at 1, hence the - 1. BoardSlots(), read in
    // the tests below, is indexed by the square itself.
    std::string placement(64, ' ');
    placement[A8 - 1] = 'k';
    placement[H1 - 1] = 'K';
    placement[E7 - 1] = 'P';
    placement[D2 - 1] = 'p';
    return placement;
}

class PromotionChooserTest : public HostedBoard {
protected:
    PromotionChooserTest() {
        Board->SetPosition(PawnsAboutToPromote());
        Board->SetAskPromotionPiece(true);
        Board->OnIllegalMove = [this](TObject*, Square) { ++IllegalMoves; };
        Board->OnPromotion = [this](TObject*, Square, Square, char& piece) { Promoted = piece; };
    }

    // Null until a chooser has been created. A closed one can still be found, so Offering() tells
    // whether a choice is open.
    TPictureChooser* Chooser() const { return Board->findChild<TPictureChooser*>(); }
    // Drops the pawn on its last rank; the chooser opens and nothing is played yet.
    void DropPawn(Square from, Square to, bool white) {
        Board->SetWhiteToMove(white);
        Drag(CellCentre(from), CellCentre(to));
        ASSERT_NE(Chooser(), nullptr);
        ASSERT_TRUE(Chooser()->Offering());
        EXPECT_EQ(Placement(), PawnsAboutToPromote());
        EXPECT_EQ(Board->WhiteToMove(), white);
    }
    // The click goes to the chooser, not the board, so the square's centre is mapped into the
    // chooser's own coordinates.
    void ClickOnBoard(Square square) {
        QTest::mouseClick(Chooser(), Qt::LeftButton, {},
                          Chooser()->mapFrom(Board, CellCentre(square)));
    }

    int IllegalMoves = 0;
    char Promoted = ' ';
};

// The pieces stand from the last rank towards the middle: queen, rook, bishop, knight.
TEST_F(PromotionChooserTest, ClickOrKeyPicksThePieceThatTheMoveMakes) {
    // For White on e8 the queen is at e8, the rook at e7, the bishop at e6 and the knight at e5.
    // For Black on d1 the order runs upwards, which puts the bishop at d3.
    const struct {
        const char* name;
        Square from, to;
        bool white;
        std::function<void()> pick;
        char expected;
    } cases[] = {
        {"click on the knight", E7, E8, true, [this] { ClickOnBoard(E5); }, 'N'},
        {"click on the rook", E7, E8, true, [this] { ClickOnBoard(E7); }, 'R'},
        {"Black clicks on the bishop", D2, D1, false, [this] { ClickOnBoard(D3); }, 'b'},
        {"key N", E7, E8, true, [this] { QTest::keyClick(Chooser(), Qt::Key_N); }, 'N'},
        {"key B", D2, D1, false, [this] { QTest::keyClick(Chooser(), Qt::Key_B); }, 'b'},
        {"Enter", E7, E8, true, [this] { QTest::keyClick(Chooser(), Qt::Key_Return); }, 'Q'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board->SetPosition(PawnsAboutToPromote());
        DropPawn(c.from, c.to, c.white);
        c.pick();
        EXPECT_FALSE(Chooser()->Offering());
        EXPECT_EQ(Board->BoardSlots()[c.to], c.expected);
        EXPECT_EQ(Board->BoardSlots()[c.from], ' ');
        EXPECT_EQ(Board->WhiteToMove(), !c.white);
        // OnPromotion passes a lower-case letter for either colour: White's 'N' arrives as 'n'.
        EXPECT_EQ(Promoted, std::tolower(c.expected)) << "OnPromotion saw another piece";
        EXPECT_EQ(Board->PromotionPiece(), 'q') << "the pick outlived its move";
    }
    EXPECT_EQ(IllegalMoves, 0);
}

// A shortcut's command finds the choice cancelled, never half made.
TEST_F(PromotionChooserTest, EscapeAClickElsewhereOrAShortcutCancelsAndThePawnGoesBack) {
    const struct {
        const char* name;
        std::function<void()> cancel;
    } cases[] = {
        {"Escape", [this] { QTest::keyClick(Chooser(), Qt::Key_Escape); }},
        {"a shortcut", [this] { QTest::keyClick(Chooser(), Qt::Key_N, Qt::ControlModifier); }},
        {"click on the board",
         [this] { QTest::mouseClick(Board, Qt::LeftButton, {}, CellCentre(A1)); }},
        {"click beside the board",
         [this] { QTest::mouseClick(&Host, Qt::LeftButton, {}, InHost(BesideTheBoard())); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The position is not set again between cases: each cancel has to leave the board ready
        // for the next drop.
        const QImage before = Board->Surface().copy();
        DropPawn(E7, E8, true);
        c.cancel();
        // The empty region excludes nothing, so the whole picture must match the one before the
        // drop.
        EXPECT_EQ(FirstDifferenceOutside(Board->Surface(), before, QRegion()), "");
        EXPECT_FALSE(Chooser()->Offering());
        EXPECT_EQ(Placement(), PawnsAboutToPromote());
        EXPECT_TRUE(Board->WhiteToMove());
        EXPECT_EQ(Promoted, ' ');
    }
    EXPECT_EQ(IllegalMoves, 0);
}

// A host that does not ask keeps the board's own promotion to PromotionPiece at the drop.
TEST_F(PromotionChooserTest, WithoutAskingTheDropPromotesAtOnce) {
    Board->SetAskPromotionPiece(false);
    Drag(CellCentre(E7), CellCentre(E8));
    // Null, not merely closed: without asking, the drop creates no chooser.
    EXPECT_EQ(Chooser(), nullptr);
    EXPECT_EQ(Board->BoardSlots()[E8], 'Q');
}

} // namespace
