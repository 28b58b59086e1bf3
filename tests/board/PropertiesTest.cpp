/*
 * Pins down the board's properties: their values after construction, which writes are limited or
 * ignored, and what a write sets off. Tests build their own boards, and the tables that try
 * several writes take a new one for each row, so no write can hide the effect of another. The
 * engine's halt and the repaint are observed from outside, through EngineHalted and OnPaint.
 */
#include "ChessBrd/ChessBrd.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(Properties, ConstructionValues) {
    // The board needs a parent here because isVisibleTo asks whether it would show once that
    // parent is shown; neither widget is ever opened.
    QWidget host;
    TChessBrd board(&host);
    EXPECT_TRUE(board.AnimateMoves());
    EXPECT_EQ(board.AnimationDelay(), 0);
    EXPECT_FALSE(board.BoardLines());
    EXPECT_TRUE(board.BorderBitmap().Empty());
    EXPECT_EQ(board.BorderColor(), clBlack);
    EXPECT_EQ(board.CastlingAllowed(), AllCastlingRights);
    EXPECT_FALSE(board.ComputerPlaysBlack());
    EXPECT_FALSE(board.ComputerPlaysWhite());
    EXPECT_FALSE(board.NetworkPlaysWhite());
    EXPECT_FALSE(board.NetworkPlaysBlack());
    EXPECT_FALSE(board.Thinking());
    EXPECT_EQ(board.CoordFont().Color, clWhite);
    EXPECT_EQ(board.CoordFont().Name, "Arial");
    EXPECT_EQ(board.CoordFont().Size(), 7);
    EXPECT_EQ(board.CurrentMove(), 1);
    EXPECT_TRUE(board.CustomPieceSet().Empty());
    EXPECT_TRUE(board.DisplayCoords().IsEmpty());
    EXPECT_FALSE(board.CustomEngine());
    EXPECT_EQ(board.EnPassant(), None);
    EXPECT_EQ(board.LineStyle().color(), Qt::black);
    EXPECT_EQ(board.LineStyle().style(), Qt::SolidLine);
    EXPECT_EQ(board.LineStyle().width(), 1);
    EXPECT_EQ(board.Position(), StartPlacement);
    EXPECT_FALSE(board.Resizable());
    EXPECT_EQ(board.ResizeMinSize(), 100);
    EXPECT_EQ(board.ResizeMaxSize(), 1000);
    EXPECT_EQ(board.SearchDepth(), 1);
    EXPECT_EQ(board.SizeOfBorder(), 24);
    EXPECT_EQ(board.SizeOfSquare(), 40);
    EXPECT_EQ(board.SquareColorDark(), clGray);
    EXPECT_EQ(board.SquareColorLight(), clSilver);
    EXPECT_TRUE(board.SquareDark().Empty());
    EXPECT_TRUE(board.SquareLight().Empty());
    EXPECT_FALSE(board.WhiteOnTop());
    EXPECT_FALSE(board.FitToWidget());
    EXPECT_TRUE(board.WhiteToMove());
    EXPECT_EQ(board.ThinkingPriority(), tpNormal);
    EXPECT_EQ(board.Version(), "");
    EXPECT_EQ(board.DragCursor(), crDrag);
    EXPECT_EQ(board.DragMode(), dmManual);
    EXPECT_TRUE(board.isEnabled());
    EXPECT_TRUE(board.isVisibleTo(&host));
    // Eight squares of 40 and two borders of 24 make 368.
    EXPECT_EQ(board.Width(), 368);
    EXPECT_EQ(board.Height(), 368);
    // A new board counts as halted until a user's move clears it, which the halt test below has to
    // allow for.
    EXPECT_TRUE(board.EngineHalted());
}

// Both setters exist and accept a value, but reading back gives what was there before.
TEST(Properties, MoveNumberAndVersionIgnoreWrites) {
    TChessBrd board;
    board.SetCurrentMove(5);
    board.SetVersion("9.9");
    EXPECT_EQ(board.CurrentMove(), 1);
    EXPECT_EQ(board.Version(), "");
}

// The list is kept by hand, so an event added to the board has to be added here to be covered.
TEST(Properties, EveryEventStartsEmpty) {
    TChessBrd board;
    const bool assigned[] = {bool(board.OnCapture),
                             bool(board.OnCastle),
                             bool(board.OnCheck),
                             bool(board.OnDraw),
                             bool(board.OnIllegalMove),
                             bool(board.OnLegalMove),
                             bool(board.OnMate),
                             bool(board.OnNoMatingMaterial),
                             bool(board.OnPaint),
                             bool(board.OnPromotion),
                             bool(board.OnStaleMate),
                             bool(board.OnCalculateMove),
                             bool(board.OnCalculationFailed),
                             bool(board.OnThreefoldPosition),
                             bool(board.OnClick),
                             bool(board.OnDblClick),
                             bool(board.OnDragDrop),
                             bool(board.OnDragOver),
                             bool(board.OnEndDrag),
                             bool(board.OnMouseDown),
                             bool(board.OnMouseMove),
                             bool(board.OnMouseUp),
                             bool(board.OnStartDrag)};
    // The number in a failure message is the place in the list above counted from 0: event 4 is
    // OnIllegalMove.
    for (std::size_t i = 0; i < std::size(assigned); ++i)
        EXPECT_FALSE(assigned[i]) << "event " << i;
}

TEST(Properties, OutOfRangeValuesAreClampedOrIgnored) {
    struct Case {
        int Written;
        int Read;
    };
    // The depth is held between 1 and 8: 0 and -5 read back as 1, 9 and 100 as 8, and 5 and 8 pass
    // unchanged.
    for (const Case& c : {Case{0, 1}, Case{-5, 1}, Case{5, 5}, Case{8, 8}, Case{9, 8}, {100, 8}}) {
        TChessBrd board;
        board.SetSearchDepth(c.Written);
        EXPECT_EQ(board.SearchDepth(), c.Read) << "SearchDepth := " << c.Written;
    }

    TChessBrd board;
    // Each size limit is bounded by the other as it stands at that moment. The maximum is 1000, so
    // a minimum of 2000 becomes 1000; with the minimum back at 100, a maximum of 50 becomes 100.
    board.SetResizeMinSize(2000);
    EXPECT_EQ(board.ResizeMinSize(), 1000);
    board.SetResizeMinSize(100);
    board.SetResizeMaxSize(50);
    EXPECT_EQ(board.ResizeMaxSize(), 100);
    // With the two in proper order, both are taken as written.
    board.SetResizeMaxSize(1500);
    board.SetResizeMinSize(300);
    EXPECT_EQ(board.ResizeMinSize(), 300);
    EXPECT_EQ(board.ResizeMaxSize(), 1500);

    board.SetThinkingPriority(tpLower);
    // A value outside the enumeration is dropped, not moved to the nearest priority, so tpLower
    // stays.
    board.SetThinkingPriority(TThreadPriority(42));
    EXPECT_EQ(board.ThinkingPriority(), tpLower);

    // D6 is taken. None does not clear it, and D5 is ignored because no pawn's double step passes
    // over a square on rank 5.
    board.SetEnPassant(D6);
    board.SetEnPassant(None);
    board.SetEnPassant(D5);
    EXPECT_EQ(board.EnPassant(), D6);

    // These three can be written without effect: the move number, the thinking flag and the
    // version keep their values.
    board.SetCurrentMove(7);
    board.SetThinking(true);
    board.SetVersion("9.9");
    EXPECT_EQ(board.CurrentMove(), 1);
    EXPECT_FALSE(board.Thinking());
    EXPECT_EQ(board.Version(), "");
}

// Which writes halt the engine and which repaint the board before they return. A halt shows as
// EngineHalted, which only a user's move clears; a repaint shows as OnPaint during the write.
TEST(Properties, WritesHaltAndRepaintExactlyWhereTheyShould) {
    // The two flags are independent: Position sets off both, WhiteToMove halts without a repaint,
    // and BoardLines repaints without a halt.
    struct Case {
        const char* Name;
        std::function<void(TChessBrd&)> Write;
        bool Halts;
        bool Repaints;
    };
    // The pixels are never filled in, since the rows ask only whether a repaint happens. The
    // lambdas below hold this picture by reference, so it has to outlive the table.
    const TBitmap picture(QImage(8, 8, QImage::Format_RGB32));
    // A row may write the value the board already has: ComputerPlaysWhite starts as false, and
    // writing false again still halts the engine. EnPassant appears twice to part a write that is
    // taken (D6, which halts) from one that is ignored (D5, which does not). The two size rows
    // expect no OnPaint within the write, although the width changes.
    const Case cases[] = {
        {"AnimateMoves", [](TChessBrd& b) { b.SetAnimateMoves(false); }, false, false},
        {"AnimationDelay", [](TChessBrd& b) { b.SetAnimationDelay(5); }, false, false},
        {"BoardLines", [](TChessBrd& b) { b.SetBoardLines(true); }, false, true},
        {"BorderBitmap", [&](TChessBrd& b) { b.SetBorderBitmap(picture); }, false, true},
        {"BorderColor", [](TChessBrd& b) { b.SetBorderColor(RGB(119, 0, 0)); }, false, true},
        {"CastlingAllowed", [](TChessBrd& b) { b.SetCastlingAllowed({}); }, false, false},
        {"ComputerPlaysBlack", [](TChessBrd& b) { b.SetComputerPlaysBlack(true); }, true, false},
        {"ComputerPlaysWhite", [](TChessBrd& b) { b.SetComputerPlaysWhite(false); }, true, false},
        {"NetworkPlaysWhite", [](TChessBrd& b) { b.SetNetworkPlaysWhite(true); }, false, false},
        {"NetworkPlaysBlack", [](TChessBrd& b) { b.SetNetworkPlaysBlack(true); }, false, false},
        {"CoordFont", [](TChessBrd& b) { b.SetCoordFont(TFont()); }, false, true},
        {"CustomPieceSet", [](TChessBrd& b) { b.SetCustomPieceSet(nullptr); }, false, true},
        {"DisplayCoords",
         [](TChessBrd& b) {
             b.SetDisplayCoords({West, South});
         },
         false, true},
        {"CustomEngine", [](TChessBrd& b) { b.SetCustomEngine(true); }, false, false},
        {"EnPassant", [](TChessBrd& b) { b.SetEnPassant(D6); }, true, false},
        {"EnPassant ignored", [](TChessBrd& b) { b.SetEnPassant(D5); }, false, false},
        {"LineStyle", [](TChessBrd& b) { b.SetLineStyle(QPen(Qt::red)); }, false, true},
        {"Position", [](TChessBrd& b) { b.SetPosition("init"); }, true, true},
        {"Resizable", [](TChessBrd& b) { b.SetResizable(true); }, false, false},
        {"ResizeMinSize", [](TChessBrd& b) { b.SetResizeMinSize(200); }, false, false},
        {"ResizeMaxSize", [](TChessBrd& b) { b.SetResizeMaxSize(900); }, false, false},
        {"SearchDepth", [](TChessBrd& b) { b.SetSearchDepth(3); }, false, false},
        {"SizeOfBorder", [](TChessBrd& b) { b.SetSizeOfBorder(20); }, false, false},
        {"SizeOfSquare", [](TChessBrd& b) { b.SetSizeOfSquare(50); }, false, false},
        {"SquareColorDark", [](TChessBrd& b) { b.SetSquareColorDark(clGreen); }, false, true},
        {"SquareColorLight", [](TChessBrd& b) { b.SetSquareColorLight(clWhite); }, false, true},
        {"SquareDark", [&](TChessBrd& b) { b.SetSquareDark(picture); }, false, true},
        {"SquareLight", [&](TChessBrd& b) { b.SetSquareLight(picture); }, false, true},
        {"WhiteOnTop", [](TChessBrd& b) { b.SetWhiteOnTop(true); }, false, true},
        {"FitToWidget", [](TChessBrd& b) { b.SetFitToWidget(true); }, false, true},
        {"WhiteToMove", [](TChessBrd& b) { b.SetWhiteToMove(false); }, true, false},
        {"ThinkingPriority", [](TChessBrd& b) { b.SetThinkingPriority(tpLower); }, false, false},
        {"CurrentMove", [](TChessBrd& b) { b.SetCurrentMove(3); }, false, false},
        {"Thinking", [](TChessBrd& b) { b.SetThinking(true); }, false, false},
        {"Version", [](TChessBrd& b) { b.SetVersion("2"); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TChessBrd board;
        // A new board is already halted, so a user's move has to clear that first; otherwise every
        // row would read as halting.
        ASSERT_TRUE(board.MoveFromDrop(E2, E4));
        ASSERT_FALSE(board.EngineHalted());
        int paints = 0;
        // Attached after the move, so that the move's own repaint is not counted.
        board.OnPaint = [&](TObject*) { ++paints; };
        c.Write(board);
        EXPECT_EQ(board.EngineHalted(), c.Halts);
        // One repaint or several count the same; the number is left open.
        EXPECT_EQ(paints > 0, c.Repaints);
    }
}

// Width follows the squares and borders at once: 8 * 50 + 2 * 24 is 448, and with borders of 10 it
// is 420. The height keeps the 368 it was built with, so the board is not square after such a
// write.
TEST(Properties, SizeWritesSetTheWidthAndLeaveTheHeight) {
    TChessBrd board;
    board.SetSizeOfSquare(50);
    EXPECT_EQ(board.Width(), 8 * 50 + 2 * 24);
    EXPECT_EQ(board.Height(), 368);
    board.SetSizeOfBorder(10);
    EXPECT_EQ(board.Width(), 8 * 50 + 2 * 10);
    EXPECT_EQ(board.Height(), 368);
}

} // namespace
