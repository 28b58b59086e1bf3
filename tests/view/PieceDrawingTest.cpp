/*
 * Checks which image a piece letter selects, how it lands on its square and which bitmaps a board
 * accepts as a piece set. The tests read single pixels or compare whole pictures, and magenta, the
 * ground of the piece images, must not reach the board. Setting a custom set redraws at once, so
 * the picture can be read without a call to Paint.
 */
#include "BoardPixels.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

// A letter's position is its image index: 'P' is 0, 'Q' is 4 and 'p' is 6, so PieceColor(4) below
// is the White queen's.
constexpr std::string_view Letters = "PNBRQKpnbrqk";

bool ShowsMagenta(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == Magenta)
                return true;
    return false;
}

} // namespace

TEST(Pieces, BuiltInSetDrawsWithoutItsGround) {
    TTestBoard board;
    board.Paint();
    EXPECT_EQ(board.PieceImageSize(), 40);
    EXPECT_NE(PixelAt(board, ScreenCell(4, 6).center()), Rgb(clSilver)) << "no pawn on e2";
    EXPECT_FALSE(ShowsMagenta(board.Surface()));
}

// Only the mask's black part shows the picture: the square's colour stays around it.
TEST(Pieces, DrawnThroughTheirMasks) {
    const TBitmap pieces = MakePieceSet(40, 10);
    TTestBoard board;
    board.SetCustomPieceSet(&pieces);
    const std::string_view start = StartPlacement;
    // Squares count from 1 at a8, row by row, to 64 at h1. Square 53 gives column 52 % 8 = 4 and
    // row 52 / 8 = 6, which is e2, a light square since 4 + 6 is even.
    for (int square = A8; square <= H1; ++square) {
        const int column = (square - 1) % 8;
        const int row = (square - 1) / 8;
        const QRect cell = ScreenCell(column, row);
        const char letter = start[square - 1];
        const QRgb ground = Rgb((column + row) % 2 == 0 ? clSilver : clGray);
        EXPECT_EQ(PixelAt(board, cell.topLeft() + QPoint(9, 9)), ground) << square;
        EXPECT_EQ(PixelAt(board, cell.center()),
                  letter == ' ' ? ground : PieceColor(int(Letters.find(letter))))
            << square;
    }
    EXPECT_FALSE(ShowsMagenta(board.Surface()));
}

TEST(Pieces, LargerImagesOverhangTheCellEvenly) {
    const TBitmap large = MakePieceSet(50, 0);
    ASSERT_EQ(large.Width(), 300);
    TTestBoard board;
    board.SetCustomPieceSet(&large);
    EXPECT_EQ(board.PieceImageSize(), 50);
    board.DrawPiece(D5, 'Q');
    const QRect cell = ScreenCell(3, 3);
    const QRgb queen = PieceColor(4);
    // A 50-pixel image exceeds the 40-pixel cell by 10, 5 on each side, so the fifth pixel outside
    // belongs to the queen and the sixth does not.
    EXPECT_EQ(PixelAt(board, cell.topLeft() - QPoint(5, 5)), queen);
    EXPECT_EQ(PixelAt(board, cell.bottomRight() + QPoint(5, 5)), queen);
    EXPECT_NE(PixelAt(board, cell.topLeft() - QPoint(6, 6)), queen);
    EXPECT_NE(PixelAt(board, cell.bottomRight() + QPoint(6, 6)), queen);
}

TEST(Pieces, BitmapsThatAreNoPieceSetAreIgnored) {
    const TBitmap pieces = MakePieceSet(40, 0);
    // A set is six images wide and four high, so 50-pixel images need 300 x 200. An empty bitmap
    // is ignored as well, unlike the null pointer in the next test.
    const TBitmap notPieceSets[] = {TBitmap(300, 201), TBitmap(300, 300), TBitmap()};
    TTestBoard board;
    board.SetCustomPieceSet(&pieces);
    const QImage withSet = board.Surface();
    for (const TBitmap& bitmap : notPieceSets) {
        SCOPED_TRACE(bitmap.Width());
        board.SetCustomPieceSet(&bitmap);
        EXPECT_EQ(board.PieceImageSize(), 40);
        board.Paint();
        EXPECT_EQ(board.Surface(), withSet);
        EXPECT_EQ(board.CustomPieceSet().Image(), pieces.Image());
    }
}

TEST(Pieces, NullBringsBackTheBuiltInSet) {
    const TBitmap large = MakePieceSet(50, 0);
    TTestBoard fresh;
    fresh.Paint();
    TTestBoard board;
    board.SetCustomPieceSet(&large);
    board.SetCustomPieceSet(nullptr);
    EXPECT_EQ(board.PieceImageSize(), 40);
    EXPECT_TRUE(board.CustomPieceSet().Empty());
    EXPECT_EQ(board.Surface(), fresh.Surface());
}

TEST(Pieces, OnlyTheTwelveLettersHaveImages) {
    TTestBoard board;
    for (std::size_t k = 0; k < Letters.size(); ++k)
        EXPECT_EQ(board.ImageIndexOf(Letters[k]), int(k)) << Letters[k];

    board.Paint();
    const QImage before = board.Surface();
    for (char letter : {' ', '_', 'x', 'A', 'L', '\0'}) {
        EXPECT_EQ(board.ImageIndexOf(letter), -1) << int(letter);
        // The starting position leaves e4 empty, so anything drawn there would change the picture.
        board.DrawPiece(E4, letter);
        EXPECT_EQ(board.Surface(), before) << int(letter);
    }
}
