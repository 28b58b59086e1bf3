/*
 * Checks the painted board pixel by pixel: square colours, orientation, bitmap tiling, grid lines
 * and the repainting of one square. A test sets up a fresh TTestBoard with a piece set made for
 * it, changes a setting and reads pixels back through PixelAt at places that ScreenCell, Border
 * and Cell give. Expected values are worked out here from column and row, apart from the board's
 * own painting. The piece sets are locals handed over by address, so they are declared before the
 * board and outlive it.
 */
#include "BoardPixels.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

// A letter's index here is the piece number given to PieceColor: 'P' is 0, 'K' 5, 'p' 6 and 'k'
// 11, so the order must not change.
constexpr std::string_view Letters = "PNBRQKpnbrqk";

QRgb ColorOfLetter(char letter) {
    return PieceColor(int(Letters.find(letter)));
}

// Column and row count on the screen from the top-left cell, not by file and rank, so the same
// formula holds for both orientations.
QRgb SquareColorAt(int column, int row) {
    return Rgb((column + row) % 2 == 0 ? clSilver : clGray);
}

// Looks only at the 8 * Cell pixels of the squares and leaves out the border above and below them.
int CountInColumn(const TChessBrd& board, int x, QRgb color) {
    int count = 0;
    for (int y = Border; y < Border + 8 * Cell; ++y)
        count += PixelAt(board, {x, y}) == color;
    return count;
}

} // namespace

// The top-left cell is light whichever way the board is turned; turning it puts h1 there.
TEST(Squares, ColoursAndOrientation) {
    const TBitmap pieces = MakePieceSet(40, 10);
    for (bool whiteOnTop : {false, true}) {
        SCOPED_TRACE(whiteOnTop ? "White on top" : "Black on top");
        TTestBoard board;
        board.SetCustomPieceSet(&pieces);
        board.SetWhiteOnTop(whiteOnTop);
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column) {
                const QRect cell = ScreenCell(column, row);
                // Probed three pixels in from the corner, away from the centre, where the piece
                // colours are probed below.
                EXPECT_EQ(PixelAt(board, cell.topLeft() + QPoint(3, 3)), SquareColorAt(column, row))
                    << column << "," << row;
            }
        // Unturned, the top-left cell is a8 with a black rook; turned, it is h1 with a white one.
        const char topLeft = whiteOnTop ? 'R' : 'r';
        const char kingAtBottom = whiteOnTop ? 'k' : 'K';
        EXPECT_EQ(PixelAt(board, ScreenCell(0, 0).center()), ColorOfLetter(topLeft));
        // The e-file is column 4 seen from White's side and 7 - 4 = 3 once the board is turned.
        EXPECT_EQ(PixelAt(board, ScreenCell(whiteOnTop ? 3 : 4, 7).center()),
                  ColorOfLetter(kingAtBottom));
    }
}

TEST(Squares, SquareBitmapsTileFromTheControlCorner) {
    const TBitmap invisible = MakePieceSet(40, 20);
    const TBitmap pattern = MakePattern(7, 5);
    TTestBoard board;
    board.SetCustomPieceSet(&invisible);
    board.SetSquareLight(pattern);
    auto checkCells = [&] {
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column) {
                const QRect cell = ScreenCell(column, row);
                const bool light = (column + row) % 2 == 0;
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x) {
                        // The pattern's phase comes from the control's x and y, not from the
                        // cell's, so it runs on unbroken from one light square to the next.
                        const QRgb expected =
                            light ? pattern.Image().pixel(x % 7, y % 5) : Rgb(clGray);
                        // An ASSERT leaves the lambda at the first wrong pixel, which keeps one
                        // fault from printing a message for every pixel.
                        ASSERT_EQ(PixelAt(board, {x, y}), expected) << x << "," << y;
                    }
            }
    };
    checkCells();

    const TBitmap opaque = MakePieceSet(40, 0);
    board.SetCustomPieceSet(&opaque);
    // Relies on the squares being numbered without gaps from A8 to H1. The second check then shows
    // that PaintSquare keeps the tiling's phase and leaves no piece behind.
    for (int square = A8; square <= H1; ++square)
        board.PaintSquare(Square(square));
    checkCells();
}

TEST(GridLines, OnTheInnerBoundariesOnlyWhileSwitchedOn) {
    const TBitmap invisible = MakePieceSet(40, 20);
    const QRgb red = qRgb(255, 0, 0);
    TTestBoard board;
    board.SetCustomPieceSet(&invisible);
    board.SetLineStyle(QPen(Qt::red));
    // Both passes use one board, so switching the lines off must also remove those already drawn.
    for (bool lines : {true, false}) {
        SCOPED_TRACE(lines ? "lines on" : "lines off");
        board.SetBoardLines(lines);
        for (int i = 1; i <= 7; ++i) {
            const int boundary = Border + i * Cell;
            // On a boundary the vertical line fills the whole column; one pixel to either side
            // only the seven horizontal lines cross it, a pixel each.
            EXPECT_EQ(CountInColumn(board, boundary, red), lines ? 8 * Cell : 0);
            EXPECT_EQ(CountInColumn(board, boundary - 1, red), lines ? 7 : 0);
            EXPECT_EQ(CountInColumn(board, boundary + 1, red), lines ? 7 : 0);
        }
        // The outermost columns show the same seven crossings and no vertical line of their own.
        EXPECT_EQ(CountInColumn(board, Border, red), lines ? 7 : 0);
        EXPECT_EQ(CountInColumn(board, Border + 8 * Cell - 1, red), lines ? 7 : 0);
    }
}

// A square repainted on its own gets its share of the grid in black; the grid lines drawn
// afterwards bring back the line style.
TEST(PaintSquare, EmptiesTheCellAndDrawsBlackGridSegments) {
    const TBitmap pieces = MakePieceSet(40, 10);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb black = qRgb(0, 0, 0);
    for (bool lines : {true, false}) {
        SCOPED_TRACE(lines ? "lines on" : "lines off");
        TTestBoard board;
        board.SetCustomPieceSet(&pieces);
        board.SetLineStyle(QPen(Qt::red));
        board.SetBoardLines(lines);
        const QImage before = board.Surface();
        // Row 6 from the top is rank 8 - 6 = 2; 4 + 6 is even, so the square is light and clSilver
        // is expected.
        const QRect cell = ScreenCell(4, 6); // e2
        board.PaintSquare(E2);
        EXPECT_EQ(FirstDifferenceOutside(board.Surface(), before, cell), "");
        for (int k = 0; k < Cell; ++k) {
            // A cell's share of the grid is its left column and top row; its bottom-right pixel
            // stays in the square's colour.
            EXPECT_EQ(PixelAt(board, {cell.left(), cell.top() + k}), lines ? black : Rgb(clSilver));
            EXPECT_EQ(PixelAt(board, {cell.left() + k, cell.top()}), lines ? black : Rgb(clSilver));
        }
        EXPECT_EQ(PixelAt(board, cell.center()), Rgb(clSilver));
        EXPECT_EQ(PixelAt(board, cell.bottomRight()), Rgb(clSilver));

        board.DrawGridLines();
        EXPECT_EQ(PixelAt(board, {cell.left(), cell.center().y()}), lines ? red : Rgb(clSilver));
    }
}
