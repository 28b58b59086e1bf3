/*
 * Pins down when a board derives its size, when it redraws its picture and when OnPaint fires. The
 * writers of colours, bitmaps, lines and coordinates must have redrawn the picture by the time
 * they return, whereas a new size waits for Paint. Loading holds the redrawing back, and designing
 * holds back only the event.
 */
#include "BoardPixels.h"

#include <functional>
#include <gtest/gtest.h>

TEST(SizeRule, KeepsTheBoardSquareWithWholeSquares) {
    struct Case {
        int width, height, square, side;
    };
    // The square is the mean of width and height, less two borders of 24, divided by 8 and rounded
    // down, but at least 1. For 400 x 368 the mean is 384, (384 - 48) / 8 = 42, and the side is 8
    // * 42 + 48 = 384. For 30 x 30 the minimum applies: 8 + 48 = 56.
    const Case cases[] = {
        {368, 368, 40, 368}, {400, 368, 42, 384}, {370, 370, 40, 368}, {30, 30, 1, 56}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        TTestBoard board;
        board.SetBounds(0, 0, c.width, c.height);
        board.Paint();
        EXPECT_EQ(board.SizeOfSquare(), c.square);
        EXPECT_EQ(board.Width(), c.side);
        EXPECT_EQ(board.Height(), c.side);
        EXPECT_EQ(board.Surface().size(), QSize(c.side, c.side));
    }
}

// The size writers only resize; the next paint request derives the square size again.
TEST(SizeRule, SizeWritersResizeWithoutPainting) {
    TTestBoard board;
    int paints = 0;
    board.OnPaint = [&](TObject*) { ++paints; };
    board.SetSizeOfSquare(50);
    EXPECT_EQ(board.Width(), 448);
    EXPECT_EQ(board.Height(), 368);
    board.SetSizeOfBorder(30);
    EXPECT_EQ(board.Width(), 460);
    EXPECT_EQ(paints, 0);

    // The mean of 460 and 368 is 414; (414 - 60) / 8 rounds down to 44, and 8 * 44 + 60 = 412.
    board.Paint();
    EXPECT_EQ(board.SizeOfSquare(), 44);
    EXPECT_EQ(board.Width(), 412);
    EXPECT_EQ(PixelAt(board, {30, 30}), Rgb(clSilver));
    EXPECT_EQ(PixelAt(board, {29, 29}), Rgb(clBlack));
    EXPECT_EQ(PixelAt(board, {30 + 44, 30}), Rgb(clGray));
}

TEST(Writers, RepaintBeforeTheyReturn) {
    const TBitmap pieces = MakePieceSet(40, 10);
    const TBitmap pattern = MakePattern(3, 3);
    const std::function<void(TChessBrd&)> writers[] = {
        [](TChessBrd& b) { b.SetBoardLines(true); },
        [&](TChessBrd& b) { b.SetBorderBitmap(pattern); },
        [](TChessBrd& b) { b.SetBorderColor(clRed); },
        [](TChessBrd& b) { b.SetCoordFont(TFont()); },
        [&](TChessBrd& b) { b.SetCustomPieceSet(&pieces); },
        [](TChessBrd& b) { b.SetDisplayCoords({West}); },
        [](TChessBrd& b) { b.SetLineStyle(QPen(Qt::green)); },
        [](TChessBrd& b) { b.SetSquareColorDark(clGreen); },
        [](TChessBrd& b) { b.SetSquareColorLight(clWhite); },
        [&](TChessBrd& b) { b.SetSquareDark(pattern); },
        [&](TChessBrd& b) { b.SetSquareLight(pattern); },
        [](TChessBrd& b) { b.SetWhiteOnTop(true); },
    };
    for (std::size_t i = 0; i < std::size(writers); ++i) {
        SCOPED_TRACE(i);
        TTestBoard board;
        // Coordinates are on beforehand so that a new font shows in the picture. OnPaint is still
        // unset here, so this write's own paint is not counted.
        board.SetDisplayCoords({North});
        const QImage before = board.Surface();
        int paints = 0;
        board.OnPaint = [&](TObject* sender) {
            EXPECT_EQ(sender, &board);
            ++paints;
        };
        writers[i](board);
        EXPECT_EQ(paints, 1);
        EXPECT_NE(board.Surface(), before);
    }
}

TEST(Writers, PaintingHeldBackWhileLoadingAndNoEventWhileDesigning) {
    TTestBoard loading;
    loading.Paint();
    const QImage before = loading.Surface();
    int paints = 0;
    loading.OnPaint = [&](TObject*) { ++paints; };
    loading.BeginLoading();
    loading.SetBorderColor(clRed);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(loading.Surface(), before);
    loading.EndLoading();

    // The counter is carried over, so the zero below covers EndLoading too.
    TTestBoard designed(true);
    designed.OnPaint = [&](TObject*) { ++paints; };
    designed.SetBorderColor(clRed);
    EXPECT_EQ(paints, 0);
    // This point lies in the border: the picture was painted although no event came.
    EXPECT_EQ(PixelAt(designed, {5, 5}), Rgb(clRed));
}
