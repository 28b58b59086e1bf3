/*
 * Checks the marks drawn over the squares: frames on the last move and on a marked or held piece,
 * dots and rings on the squares that piece may go to. A mark is recognised by its pixels alone, as
 * a colour that differs from the square's own and contrasts with both square colours, so no
 * particular mark colour is assumed. One group reads the surface of a bare board after each
 * change, the other clicks and drags on a board inside a window. Both turn move animation off, so
 * that the picture is settled when a move returns.
 */
#include "BoardPixels.h"
#include "HostedBoard.h"
#include "Screens.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Relative luminance: each channel is made linear before the weights are applied. The weights add
// up to 1, so black gives 0 and white gives 1.
double Luminance(QRgb color) {
    const auto channel = [](int value) {
        const double s = value / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(color)) + 0.7152 * channel(qGreen(color)) +
           0.0722 * channel(qBlue(color));
}

// The lighter colour goes on top, so the order of the arguments does not matter. Black against
// white gives (1 + 0.05) / (0 + 0.05) = 21, equal colours give 1.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Told apart from both square colours at a glance.
bool StandsOut(QRgb color) {
    return Contrast(color, Rgb(clGray)) >= 2 && Contrast(color, Rgb(clSilver)) >= 2;
}

QRgb SquareColor(const TChessBrd& board, Square square) {
    return Rgb(board.IsLightSquare(square) ? clSilver : clGray);
}

// Squares count from a8 = 1 along the ranks down to h1 = 64, so e4 is 37: column 36 % 8 = 4, row
// 36 / 8 = 4.
QPoint CellOrigin(Square square) {
    return ScreenCell((square - 1) % 8, (square - 1) / 8).topLeft();
}

// Both side edges of the square, at half height, show the frame's colour.
bool Framed(const TChessBrd& board, Square square) {
    const QRgb left = PixelAt(board, CellOrigin(square) + QPoint(1, Cell / 2));
    const QRgb right = PixelAt(board, CellOrigin(square) + QPoint(Cell - 2, Cell / 2));
    return left == right && left != SquareColor(board, square) && StandsOut(left);
}

std::set<Square> FramedSquares(const TChessBrd& board) {
    std::set<Square> framed;
    for (int square = A8; square <= H1; ++square)
        if (Framed(board, Square(square)))
            framed.insert(Square(square));
    return framed;
}

// What the board shows after drawing square by square is what a full repaint draws.
void ExpectSameAsFullRepaint(TTestBoard& board) {
    // The copy has to be taken before Paint draws the surface anew, or the picture would be
    // compared with itself. The empty region exempts no pixel.
    const QImage drawn = board.Surface();
    board.Paint();
    EXPECT_EQ(FirstDifferenceOutside(board.Surface(), drawn, QRegion()), "");
}

class LastMoveMarks : public testing::Test {
protected:
    LastMoveMarks() {
        Board.SetAnimateMoves(false);
        Board.SetCustomPieceSet(&Pieces);
        Board.Paint();
    }
    // Declared ahead of Board so that it is built before the board and destroyed after it; the
    // board is given this bitmap's address.
    TBitmap Pieces = MakePieceSet(40, 4);
    TTestBoard Board;
};

TEST_F(LastMoveMarks, FrameTheMoveThatLedToThePositionOnShow) {
    TChessGame loaded;
    for (const auto& [from, to] : {std::pair{E2, E4}, {E7, E5}, {G1, F3}})
        ASSERT_TRUE(loaded.MakeMove(from, to));
    struct Step {
        const char* what;
        std::function<void(TChessBrd&)> change;
        std::set<Square> framed;
    };
    // The steps run on one board, each from where the one before left it, so their order matters.
    // In this game GoToPosition(2, true) lands after both moves and GoToPosition(1, true) on the
    // start, which no move led to, so nothing is framed. The loaded game ends with g1f3, hence
    // that frame.
    const Step steps[] = {
        {"the first position", [](TChessBrd&) {}, {}},
        {"a move", [](TChessBrd& b) { b.MakeMove(G1, F3); }, {G1, F3}},
        {"the answer", [](TChessBrd& b) { b.MakeMove(E7, E5); }, {E7, E5}},
        {"taken back", [](TChessBrd& b) { b.MoveBack(); }, {G1, F3}},
        {"taken back to the start", [](TChessBrd& b) { b.MoveBack(); }, {}},
        {"replayed", [](TChessBrd& b) { b.MoveForward(); }, {G1, F3}},
        {"gone to the last position", [](TChessBrd& b) { b.GoToPosition(2, true); }, {E7, E5}},
        {"gone to the first position", [](TChessBrd& b) { b.GoToPosition(1, true); }, {}},
        {"another move there", [](TChessBrd& b) { b.MakeMove(D2, D4); }, {D2, D4}},
        {"a loaded game", [&](TChessBrd& b) { b.LoadGame(loaded); }, {G1, F3}},
        {"a new game", [](TChessBrd& b) { b.NewGame(); }, {}},
        {"a capture",
         [](TChessBrd& b) {
             b.MakeMove(E2, E4);
             b.MakeMove(D7, D5);
             b.MakeMove(E4, D5);
         },
         {E4, D5}},
        {"a position set up", [](TChessBrd& b) { b.SetPosition(StartPlacement); }, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(Board);
        EXPECT_EQ(FramedSquares(Board), step.framed);
        ExpectSameAsFullRepaint(Board);
    }
}

// The frame lies along the square's edges, as wide at every size and display scale, and its
// colour stands out from both square colours.
TEST_F(LastMoveMarks, FrameRunsAlongTheEdgesAtEverySizeAndScale) {
    ASSERT_TRUE(ScreenOfRatio(2)) << "the tests' screens are missing";
    struct Case {
        qreal ratio;
        int square;
    };
    for (const Case c : {Case{1, 40}, Case{2, 40}, Case{1, 80}, Case{2, 100}}) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", square " << c.square);
        TTestBoard board;
        board.setScreen(ScreenOfRatio(c.ratio));
        board.SetAnimateMoves(false);
        board.resize(8 * c.square + 2 * Border, 8 * c.square + 2 * Border);
        board.Paint();
        ASSERT_EQ(board.SizeOfSquare(), c.square);
        ASSERT_TRUE(board.MakeMove(G1, F3));
        // The surface counts device pixels: with ratio 2 and squares of 40, the left edge of g1 is
        // at 2 * (Border + 240) and its half height at 2 * (Border + 300).
        const int r = int(c.ratio);
        // Device pixels across the left edge of g1, now empty, at half height.
        const int left = r * (Border + 6 * c.square);
        const int y = r * (Border + 7 * c.square + c.square / 2);
        const QRgb frame = board.Surface().pixel(left, y);
        EXPECT_TRUE(StandsOut(frame));
        int width = 0;
        while (board.Surface().pixel(left + width, y) == frame)
            ++width;
        // A square of 40 at ratio 1 allows a width of 2 to 5, one of 100 at ratio 2 a width of 4
        // to 25, which must then be even as well.
        EXPECT_GE(width, 2 * r);
        EXPECT_LE(width, r * c.square / 8);
        EXPECT_EQ(width % r, 0) << "a frame edge falls inside a pixel of the control";
        EXPECT_EQ(board.Surface().pixel(left + width, y), SquareColor(board, G1));
        // f3 is a light square: the same frame.
        EXPECT_EQ(board.Surface().pixel(r * (Border + 5 * c.square), r * (Border + 5 * c.square)),
                  frame);
    }
}

class TargetMarks : public HostedBoard {
protected:
    TargetMarks() { Board->SetAnimateMoves(false); }
    void Click(Square square) {
        Press(CellCentre(square));
        Release(CellCentre(square));
    }
    QRgb Centre(Square square) const { return Board->Surface().pixel(CellCentre(square)); }
    bool Dotted(Square square) const {
        return Centre(square) != SquareColor(*Board, square) && StandsOut(Centre(square));
    }
    // Looks at empty squares only, since on an occupied one the centre pixel may belong to the
    // piece and pass for a dot.
    std::set<Square> DottedSquares() const {
        std::set<Square> dotted;
        for (int square = A8; square <= H1; ++square)
            if (Board->BoardSlots()[square] == ' ' && Dotted(Square(square)))
                dotted.insert(Square(square));
        return dotted;
    }
    // A frame or a ring shows at the square's left edge, at half height.
    bool EdgeMarked(Square square) const {
        const QRgb edge = Board->Surface().pixel(CellTopLeft(square) + QPoint(1, Cell / 2));
        return edge != SquareColor(*Board, square) && StandsOut(edge);
    }
};

TEST_F(TargetMarks, MarkedPieceShowsItsTargetsUntilUnmarked) {
    const QImage before = Board->Surface();
    Click(G1);
    EXPECT_EQ(DottedSquares(), (std::set<Square>{F3, H3}));
    EXPECT_TRUE(EdgeMarked(G1)) << "the marked piece's square is not framed";
    // Marking the other knight moves the mark, so the dots of g1 must go. Escape is then sent to
    // the window, not to the board, and still has to clear every marked pixel.
    Click(B1);
    EXPECT_EQ(DottedSquares(), (std::set<Square>{A3, C3}));
    QTest::keyClick(&Host, Qt::Key_Escape);
    EXPECT_EQ(Board->Surface(), before);
}

TEST_F(TargetMarks, PieceThatCanBeTakenIsRinged) {
    std::string placement(64, ' ');
    placement[A8 - 1] = 'k';
    placement[H1 - 1] = 'K';
    // From d4 the knight reaches b5, c6 and e6, one for each outcome: the empty square gets a dot,
    // the own pawn nothing, the enemy pawn a ring.
    placement[D4 - 1] = 'N';
    placement[E6 - 1] = 'p';
    placement[C6 - 1] = 'P';
    Board->SetPosition(placement);
    Click(D4);
    EXPECT_TRUE(EdgeMarked(E6));
    EXPECT_FALSE(EdgeMarked(C6)) << "an own piece is no target";
    EXPECT_FALSE(EdgeMarked(B5));
    EXPECT_TRUE(Dotted(B5));
}

TEST_F(TargetMarks, ShowLegalMovesTurnsTheTargetsOff) {
    Board->SetShowLegalMoves(false);
    Click(G1);
    EXPECT_EQ(DottedSquares(), std::set<Square>{});
    EXPECT_TRUE(EdgeMarked(G1)) << "the mark itself still shows";
    Board->SetShowLegalMoves(true);
    EXPECT_EQ(DottedSquares(), (std::set<Square>{F3, H3}));
}

TEST_F(TargetMarks, DraggedPieceShowsItsTargetsWhileHeld) {
    const QImage before = Board->Surface();
    Press(CellCentre(G1));
    MoveHeld(CellCentre(G2));
    MoveHeld(CellCentre(G3));
    EXPECT_EQ(DottedSquares(), (std::set<Square>{F3, H3}));
    // A release beside the board plays nothing, so the first picture must return exactly and the
    // next drag starts from the same position.
    Release(BesideTheBoard());
    EXPECT_EQ(Board->Surface(), before);
    Drag(CellCentre(G1), CellCentre(F3));
    EXPECT_EQ(DottedSquares(), std::set<Square>{});
}

// A click move leaves the same picture as the drop of that move.
TEST_F(TargetMarks, ClickMoveDrawsAsTheDropOfTheMove) {
    Drag(CellCentre(G1), CellCentre(F3));
    const QImage dropped = Board->Surface();
    Board->NewGame();
    Click(G1);
    Click(F3);
    EXPECT_EQ(Board->Surface(), dropped);
}

} // namespace
