/*
 * Drives a board in a window with presses, moves, releases and keys, and checks what the host is
 * told and what is left on screen. The board's handlers write each report to Log as a line of
 * text, so one comparison covers which events came, in what order, and that no others did. A
 * finished or cancelled drag is recognised by three things: no drag image widget, no override
 * cursor, and the square drawn as before. Trace, filled by the base fixture, shows where the drag
 * image went. Tests that loop over cases clear Log for each one.
 */
#include "HostedBoard.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <functional>
#include <string>
#include <vector>

namespace {

// For e2, square 53, the column is 52 % 8 = 4, giving 'e', and the row is 52 / 8 = 6, giving '8' -
// 6 = '2'.
std::string Name(Square square) {
    if (square == None)
        return "none";
    return {char('a' + (square - 1) % 8), char('8' - (square - 1) / 8)};
}

// The cursor set for the whole application while a drag runs; an empty result after a drag means
// it was taken off again.
std::optional<Qt::CursorShape> OverrideCursor() {
    if (const QCursor* cursor = QApplication::overrideCursor())
        return cursor->shape();
    return std::nullopt;
}

// Unlike the tests of the marks, this fixture leaves move animation as the board has it, and the
// test of the engine's answer relies on the slide. The handlers capture this and write to Log.
class MouseTest : public HostedBoard {
protected:
    MouseTest() {
        Board->OnLegalMove = [this](TObject*, Square from, Square to) {
            Log.push_back("legal " + Name(from) + Name(to));
        };
        Board->OnIllegalMove = [this](TObject*, Square square) {
            Log.push_back("illegal " + Name(square));
        };
        Board->OnClick = [this](TObject*) { Log.push_back("click"); };
    }

    QImage CellPicture(Square square) const {
        return Board->Surface().copy(QRect(CellTopLeft(square), QSize(Cell, Cell)));
    }
    // A square's picture within the band along its edges where the last move and a held piece
    // are marked.
    static QImage Inside(const QImage& cell) {
        // With cells of 40 the band is 5 wide, which leaves the middle 30 by 30 pixels.
        constexpr int band = Cell / 8;
        return cell.copy(band, band, Cell - 2 * band, Cell - 2 * band);
    }

    std::vector<std::string> Log;
};

using Events = std::vector<std::string>;

TEST_F(MouseTest, PressPointChoosesThePieceToDrag) {
    struct Case {
        const char* what;
        QPoint press;
        bool whiteOnTop;
        Square expected;
    };
    // The squares cover pixels 24 to 343, so edge is 344, the first pixel beyond them. Each drag
    // ends beside the board, where a lifted piece is refused, so the "illegal" line names the
    // piece the press picked up and an empty Log means it picked up none. Black's rook on h8 is
    // lifted as well, though it is White's turn.
    const int edge = Origin + 8 * Cell;
    const Case cases[] = {
        {"empty square", CellCentre(E4), false, None},
        {"border", QPoint(10, 10), false, None},
        {"first pixel right of the squares", QPoint(edge, Origin + 5), false, None},
        {"last pixel of the squares", QPoint(edge - 1, Origin + 5), false, H8},
        {"bottom-right cell", QPoint(edge - 1, edge - 1), false, H1},
        {"top-left cell, turned", QPoint(Origin, Origin), true, H1},
        {"bottom-right cell, turned", QPoint(edge - 1, edge - 1), true, A8},
    };
    const std::string start = Placement();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log.clear();
        Board->SetWhiteOnTop(c.whiteOnTop);
        Drag(c.press, BesideTheBoard());
        EXPECT_EQ(Log, c.expected == None ? Events{} : Events{"illegal " + Name(c.expected)});
        EXPECT_EQ(Placement(), start);
        EXPECT_EQ(DragImageWidget(), nullptr);
    }
}

TEST_F(MouseTest, PressAndReleaseWithinTheDragDistanceIsAClick) {
    const QPoint press = CellCentre(E2);
    Press(press);
    // A move of exactly the drag distance must not start a drag yet; only a longer one does.
    MoveHeld(press + QPoint(QApplication::startDragDistance(), 0));
    Release(press);
    EXPECT_EQ(Log, Events{"click"});
    EXPECT_TRUE(Trace.empty());
}

TEST_F(MouseTest, DraggingAPawnToALegalSquareMakesTheMove) {
    // e2 and e4 are both light squares, so their pictures can be compared directly once the pawn
    // has moved. Inside leaves out the edges, where the last move is framed.
    const QImage emptyLight = CellPicture(E4);
    const QImage pawnOnLight = CellPicture(E2);
    const QPoint release = CellCentre(E4) + QPoint(7, -5);
    Drag(CellCentre(E2), release);

    EXPECT_EQ(Log, Events{"legal e2e4"});
    EXPECT_EQ(Board->BoardSlots()[E4], 'P');
    EXPECT_EQ(Board->BoardSlots()[E2], ' ');
    EXPECT_EQ(Inside(CellPicture(E2)), Inside(emptyLight));
    EXPECT_EQ(Inside(CellPicture(E4)), Inside(pawnOnLight));
    ASSERT_FALSE(Trace.empty());
    // The image's top left corner stays half a cell up and left of the pointer. The release at
    // (211, 199) on the board puts it at (191, 179), which is (221, 199) in the window.
    EXPECT_EQ(Trace.back(), InHost(release - QPoint(Cell / 2, Cell / 2)));
    EXPECT_EQ(DragImageWidget(), nullptr);
}

TEST_F(MouseTest, RefusedDropPutsThePieceBack) {
    const QImage pawnOnLight = CellPicture(E2);
    const QImage emptyLight = CellPicture(E4);
    const std::pair<const char*, QPoint> drops[] = {
        {"illegal square", CellCentre(E5)},
        {"border", QPoint(5, 5)},
        {"outside the board", BesideTheBoard()},
    };
    for (const auto& [what, drop] : drops) {
        SCOPED_TRACE(what);
        Log.clear();
        Press(CellCentre(E2));
        MoveHeld(CellCentre(E3));
        // While the piece is held its square carries a mark along the edges, so only the inside is
        // compared here. After the refusal the whole cell must match again, which also leaves the
        // next case the same start.
        EXPECT_EQ(Inside(CellPicture(E2)), Inside(emptyLight));
        EXPECT_NE(DragImageWidget(), nullptr);
        MoveHeld(drop);
        Release(drop);
        EXPECT_EQ(Log, Events{"illegal e2"});
        EXPECT_EQ(CellPicture(E2), pawnOnLight);
        EXPECT_EQ(Board->BoardSlots()[E2], 'P');
        EXPECT_EQ(DragImageWidget(), nullptr);
    }
}

TEST_F(MouseTest, DropOnTheStartSquarePutsThePieceBackSilently) {
    const QImage pawnOnLight = CellPicture(E2);
    Press(CellCentre(E2));
    // The trip to e4 makes this a drag, so the release back on e2 must count neither as a click
    // nor as a refused move.
    MoveHeld(CellCentre(E4));
    MoveHeld(CellCentre(E2) + QPoint(3, 3));
    Release(CellCentre(E2) + QPoint(3, 3));
    EXPECT_EQ(Log, Events{});
    EXPECT_EQ(CellPicture(E2), pawnOnLight);
}

TEST_F(MouseTest, CursorShowsWhereADropIsAccepted) {
    Board->SetDragCursor(Qt::PointingHandCursor);
    Press(CellCentre(E2));
    MoveHeld(CellCentre(E4));
    EXPECT_EQ(OverrideCursor(), Qt::PointingHandCursor);
    MoveHeld(CellCentre(E5));
    EXPECT_EQ(OverrideCursor(), Qt::ForbiddenCursor);
    MoveHeld(BesideTheBoard());
    EXPECT_EQ(OverrideCursor(), Qt::ForbiddenCursor);
    Release(BesideTheBoard());
    EXPECT_EQ(OverrideCursor(), std::nullopt);
}

TEST_F(MouseTest, EscapeCancelsTheDrag) {
    Press(CellCentre(E2));
    MoveHeld(CellCentre(E4));
    QTest::keyClick(Board, Qt::Key_Escape);
    EXPECT_EQ(Log, Events{"illegal e2"});
    EXPECT_EQ(DragImageWidget(), nullptr);
    EXPECT_EQ(OverrideCursor(), std::nullopt);

    // The button is still down after Escape. Moving on and letting go over e4, a legal square for
    // the pawn, must add nothing to the one report already made.
    MoveHeld(CellCentre(E3));
    Release(CellCentre(E4));
    EXPECT_EQ(Log, Events{"illegal e2"});
    EXPECT_EQ(Board->BoardSlots()[E2], 'P');
}

// A drag whose release the board cannot see any more ends quietly, at once: the piece goes back,
// nothing is played or reported, the pointer no longer carries it, and the key that closes the
// window that took the mouse reaches that window.
TEST_F(MouseTest, DragEndsQuietlyWhenTheBoardLosesTheMouse) {
    QDialog dialog(&Host);
    QMenu popup;
    popup.addAction("Item");
    QWidget other;
    other.resize(100, 100);
    struct Case {
        const char* what;
        std::function<void()> loseTheMouse;
        std::function<void()> giveItBack;
    };
    // Each case pairs a way of losing the mouse with the clean-up that lets the next case start.
    // The dialog and the menu are opened with calls that return at once, since one that waited for
    // them to close would block the test.
    const Case cases[] = {
        {"a modal dialog opens", [&] { dialog.open(); },
         [&] {
             QTest::keyClick(&dialog, Qt::Key_Escape);
             EXPECT_FALSE(dialog.isVisible());
         }},
        {"a popup menu opens", [&] { popup.popup(Host.mapToGlobal(QPoint(400, 300))); },
         [&] {
             QTest::keyClick(&popup, Qt::Key_Escape);
             EXPECT_FALSE(popup.isVisible());
         }},
        {"another window becomes active",
         [&] {
             other.show();
             other.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
         },
         [&] { other.hide(); }},
        {"the button is let go over another window",
         [&] { QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(5, 5)); }, [] {}},
        {"the pointer moves with no button held", [&] { Hover(CellCentre(E5)); }, [] {}},
        {"the button is pressed again", [&] { Press(CellCentre(E5)); }, [] {}},
    };
    const QImage pawnOnLight = CellPicture(E2);
    const std::string start = Placement();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board->SetPosition("init");
        // The window must be active before the drag starts, or the case that activates another
        // window would take nothing away from it.
        Host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Host));
        Log.clear();
        Press(CellCentre(E2));
        MoveHeld(CellCentre(E4));
        ASSERT_NE(DragImageWidget(), nullptr);
        c.loseTheMouse();
        EXPECT_EQ(Log, Events{});
        EXPECT_EQ(CellPicture(E2), pawnOnLight);
        EXPECT_EQ(DragImageWidget(), nullptr);
        EXPECT_EQ(OverrideCursor(), std::nullopt);
        c.giveItBack();
        // Counted only after the mouse is given back, so that any growth comes from the two events
        // below, which would move the image if the board still carried it.
        const size_t traced = Trace.size();
        Hover(CellCentre(E4));
        Release(CellCentre(E4));
        EXPECT_EQ(Trace.size(), traced);
        std::erase(Log, "click"); // a press made after the loss is a click of its own
        EXPECT_EQ(Log, Events{});
        EXPECT_EQ(Placement(), start);
    }
}

// Another button pressed while a piece is lifted puts the piece back quietly and lifts nothing
// else, whichever button is let go first: no move is played and the board shows the game.
TEST_F(MouseTest, AnotherButtonDuringADragCancelsItQuietly) {
    struct Case {
        const char* what;
        QPoint liftedTo;
        Qt::MouseButton firstReleased;
    };
    // Thirty pixels left of the centre of g1 the pointer is over f1, so the drag is under way;
    // with no offset the piece is only pressed. The right button goes down on the f2 pawn and is
    // carried to f4, a legal square for it, so lifting that pawn by mistake would show up as a
    // move.
    const QPoint fromG1 = CellCentre(G1);
    const Case cases[] = {
        {"dragging, the dragging button let go first", fromG1 + QPoint(-30, 0), Qt::LeftButton},
        {"dragging, the other button let go first", fromG1 + QPoint(-30, 0), Qt::RightButton},
        {"still within the drag distance", fromG1, Qt::LeftButton},
    };
    const QImage start = Board->Surface();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board->SetPosition("init");
        Log.clear();
        Press(fromG1);
        MoveHeld(c.liftedTo);
        Press(CellCentre(F2), Qt::RightButton);
        MoveHeld(CellCentre(F3));
        MoveHeld(CellCentre(F4));
        const Qt::MouseButton other =
            c.firstReleased == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
        Release(CellCentre(F4), c.firstReleased);
        MoveHeld(CellCentre(F4) + QPoint(2, 2));
        Release(CellCentre(F4), other);
        EXPECT_EQ(Log, Events{});
        EXPECT_EQ(Placement(), std::string(StartPlacement));
        EXPECT_EQ(Board->Surface(), start);
        EXPECT_EQ(DragImageWidget(), nullptr);
        EXPECT_EQ(OverrideCursor(), std::nullopt);
    }
}

// A button held since before the drag began does not drop the piece when it is let go.
TEST_F(MouseTest, OnlyTheButtonThatLiftedThePieceDropsIt) {
    Press(CellCentre(E4), Qt::RightButton);
    Press(CellCentre(E2));
    MoveHeld(CellCentre(E3));
    // e3 is a legal square for the pawn, so a drop by the wrong button would be logged as e2e3.
    Release(CellCentre(E3), Qt::RightButton);
    EXPECT_EQ(Log, Events{});
    EXPECT_NE(DragImageWidget(), nullptr);
    MoveHeld(CellCentre(E4));
    Release(CellCentre(E4));
    EXPECT_EQ(Log, Events{"legal e2e4"});
}

// A position set while a piece is lifted ends the drag quietly: the piece goes back, and the
// drop cannot play a piece of the new position.
TEST_F(MouseTest, PositionChangeDuringADragEndsItQuietly) {
    // Two moves are played before each change, so that going back has something to undo. The pawn
    // stands on d2 in every position these changes lead to, which keeps its picture comparable,
    // and from the start position d2d4 would be legal, so a drag that survived could play it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"NewGame", [&] { Board->NewGame(); }},
        {"MoveBack", [&] { Board->MoveBack(); }},
        {"GoToPosition", [&] { Board->GoToPosition(1, true); }},
        {"SetPosition", [&] { Board->SetPosition("init"); }},
        {"LoadGame", [&] { Board->LoadGame(TChessGame()); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Board->NewGame();
        ASSERT_TRUE(Board->MakeMove(E2, E4));
        ASSERT_TRUE(Board->MakeMove(E7, E5));
        const QImage pawnOnD2 = CellPicture(D2);
        Log.clear();
        Press(CellCentre(D2));
        MoveHeld(CellCentre(D3));
        ASSERT_NE(DragImageWidget(), nullptr);
        change();
        EXPECT_EQ(DragImageWidget(), nullptr);
        EXPECT_EQ(OverrideCursor(), std::nullopt);
        const std::string changed = Placement();
        MoveHeld(CellCentre(D4));
        Release(CellCentre(D4));
        EXPECT_EQ(Log, Events{});
        EXPECT_EQ(Placement(), changed);
        EXPECT_EQ(CellPicture(D2), pawnOnD2);
    }
}

// The dropped piece stays in the hand until it is drawn on its square, so that the square
// never shows without it while the move waits for the engine to stop.
TEST_F(MouseTest, DroppedPieceIsDrawnBeforeItsImageLeaves) {
    const QImage pawnOnLight = CellPicture(E2);
    Press(CellCentre(E2));
    MoveHeld(CellCentre(E3));
    MoveHeld(CellCentre(E4));
    QWidget* image = DragImageWidget();
    ASSERT_NE(image, nullptr);
    // Filled at the moment the drag image widget is destroyed, with what the board shows on e4
    // just then. If the image outlived the drop this would stay null and the comparison would
    // fail.
    QImage targetWhenImageLeft;
    QObject::connect(image, &QObject::destroyed, [&] { targetWhenImageLeft = CellPicture(E4); });
    Release(CellCentre(E4));
    ASSERT_EQ(Log, Events{"legal e2e4"});
    EXPECT_EQ(Inside(targetWhenImageLeft), Inside(pawnOnLight));
}

// An answer that a host's engine gives at once, inside the user's drop, still slides.
TEST_F(MouseTest, AnswerGivenInsideTheDropSlides) {
    Board->SetCustomEngine(true);
    Board->SetComputerPlaysBlack(true);
    // The handler answers before it returns, while the release is still being handled. The slide
    // has to end at the corner of e5, (214, 164) in the window, whereas the user's own drag ended
    // at (214, 204), so the last point in Trace tells them apart.
    Board->OnCalculateMove = [](TObject*, Square& from, Square& to) {
        from = E7;
        to = E5;
    };
    Drag(CellCentre(E2), CellCentre(E4));
    ASSERT_EQ(Log, (Events{"legal e2e4", "legal e7e5"}));
    ASSERT_FALSE(Trace.empty());
    EXPECT_EQ(Trace.back(), InHost(CellTopLeft(E5)));
    EXPECT_EQ(DragImageWidget(), nullptr);
}

TEST_F(MouseTest, NoDropIsAcceptedWhileTheEngineThinks) {
    Board->SetSearchDepth(8);
    Board->SetComputerPlaysWhite(true);
    Board->StartComputerTurn();
    // Thinking may begin a little after the call, so this waits up to 200 * 5 ms, a second. It is
    // checked again after the drag, because a search that had ended would leave the refusal
    // unexplained.
    for (int i = 0; i < 200 && !Board->Thinking(); ++i)
        QTest::qWait(5);
    ASSERT_TRUE(Board->Thinking());
    Drag(CellCentre(E2), CellCentre(E4));
    ASSERT_TRUE(Board->Thinking());
    EXPECT_EQ(Log, Events{"illegal e2"});
    EXPECT_EQ(Board->BoardSlots()[E2], 'P');
}

// A host's handler may accept what the rules refuse; the move is still refused and the
// piece must not stay off its square.
TEST_F(MouseTest, HostAcceptingARefusedDropGetsThePieceBack) {
    std::vector<TObject*> sources;
    // accept arrives as false because e5 is illegal for the pawn. Once the handler sets it, the
    // board counts as the drag's target in OnEndDrag, yet neither a legal nor an illegal move is
    // reported.
    Board->OnDragOver = [&](TObject* sender, TObject* source, int, int, TDragState, bool& accept) {
        EXPECT_EQ(sender, Board);
        EXPECT_FALSE(accept);
        sources.push_back(source);
        accept = true;
    };
    TObject* endTarget = nullptr;
    Board->OnEndDrag = [&](TObject*, TObject* target, int, int) { endTarget = target; };
    const QImage pawnOnLight = CellPicture(E2);

    Drag(CellCentre(E2), CellCentre(E5));

    EXPECT_EQ(Log, Events{});
    EXPECT_EQ(Board->BoardSlots()[E2], 'P');
    EXPECT_EQ(CellPicture(E2), pawnOnLight);
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.front(), Board);
    EXPECT_EQ(endTarget, Board);
}

TEST_F(MouseTest, DragOfAnotherControlLeavesTheBoardAlone) {
    auto* other = new TGraphicControl(&Host);
    other->SetBounds(420, 300, 100, 100);
    other->SetDragMode(dmAutomatic);
    other->show();
    bool ended = false;
    // Starts as the board, so that the null expected below can only come from the handler.
    TObject* endTarget = Board;
    other->OnEndDrag = [&](TObject*, TObject* target, int, int) {
        ended = true;
        endTarget = target;
    };
    const QImage before = Board->Surface();
    // The events go to the control that holds the mouse, in its own coordinates: the centre of e4
    // is (234, 224) in the window, less the control's position.
    const QPoint overE4 = InHost(CellCentre(E4)) - other->pos();

    QTest::mousePress(other, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(other, overE4 + QPoint(0, 10));
    QTest::mouseMove(other, overE4);
    EXPECT_EQ(OverrideCursor(), Qt::ForbiddenCursor);
    QTest::mouseRelease(other, Qt::LeftButton, {}, overE4);

    EXPECT_TRUE(ended);
    EXPECT_EQ(endTarget, nullptr);
    EXPECT_EQ(Log, Events{});
    EXPECT_TRUE(Trace.empty());
    EXPECT_EQ(Board->Surface(), before);
}

TEST_F(MouseTest, CornerDragResizesWithinLimitsAndTheRepaintSquares) {
    Board->SetResizable(true);
    const QPoint corner(Board->Width() - 5, Board->Height() - 5);
    Hover(corner);
    EXPECT_EQ(Board->cursor().shape(), Qt::SizeFDiagCursor);
    Hover(CellCentre(E4));
    EXPECT_EQ(Board->cursor().shape(), Qt::ArrowCursor);

    Press(corner);
    MoveHeld(corner + QPoint(1, 1));
    // The width takes the pointer's x, kept between 100 and 1000: 500 stays, 2000 becomes 1000 and
    // 20 becomes 100. It is right as soon as the move returns, while the height is compared only
    // after pending events have run.
    const std::pair<QPoint, int> pulls[] = {
        {QPoint(500, 450), 500}, {QPoint(2000, 10), 1000}, {QPoint(20, 30), 100}};
    for (const auto& [pointer, width] : pulls) {
        MoveHeld(pointer);
        EXPECT_EQ(Board->Width(), width);
        QCoreApplication::processEvents();
        EXPECT_EQ(Board->Width(), Board->Height());
    }
    Release(QPoint(20, 30));
    const int settled = Board->Width();
    Hover(QPoint(400, 400));
    EXPECT_EQ(Board->Width(), settled);
}

TEST_F(MouseTest, CornerDoesNothingUnlessResizable) {
    const QPoint corner(Board->Width() - 5, Board->Height() - 5);
    Hover(corner);
    EXPECT_EQ(Board->cursor().shape(), Qt::ArrowCursor);
    Press(corner);
    MoveHeld(corner + QPoint(1, 1));
    MoveHeld(QPoint(500, 450));
    Release(QPoint(500, 450));
    // The size at the start: two borders of 24 and eight squares of 40.
    EXPECT_EQ(Board->Width(), 368);
    EXPECT_EQ(Board->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
