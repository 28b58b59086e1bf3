/*
 * Checks the border of a default board pixel by pixel: two frames one pixel wide, the ground
 * between them and the coordinate labels. The constants and predicates divide the 368 x 368
 * surface, with the outer frame at 0 and 367, the inner frame at 23 and 344 and the squares from
 * 24 to 343. ExpectBorder compares the whole border with an expected ground, while the label tests
 * look only at the strips between the frames. No test here calls Paint, so the setters alone must
 * be enough to change what Surface shows.
 */
#include "BoardPixels.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Maroon = RGB(119, 0, 0);
constexpr int Last = BoardSize - 1;
constexpr int InnerLow = Border - 1;
constexpr int InnerHigh = BoardSize - Border;

bool InSquareArea(int x, int y) {
    return x >= Border && x < BoardSize - Border && y >= Border && y < BoardSize - Border;
}

bool OnOuterFrame(int x, int y) {
    return x == 0 || y == 0 || x == Last || y == Last;
}

bool OnInnerFrame(int x, int y) {
    const bool withinX = x >= InnerLow && x <= InnerHigh;
    const bool withinY = y >= InnerLow && y <= InnerHigh;
    // Each line is bounded by the two that cross it, so it stops at the corners: (23, 23) is on
    // the frame, (23, 10) is not.
    return ((x == InnerLow || x == InnerHigh) && withinY) ||
           ((y == InnerLow || y == InnerHigh) && withinX);
}

// The border strips between the two frames, along one side.
QRect Strip(DisplayCoords side) {
    // Both frames are left out, 24 - 2 = 22 pixels, so West covers x = 1..22 and East x =
    // 345..366. The four corners of the border belong to no strip.
    const int width = Border - 2;
    const int length = 8 * Cell;
    switch (side) {
    case West:
        return QRect(1, Border, width, length);
    case East:
        return QRect(InnerHigh + 1, Border, width, length);
    case North:
        return QRect(Border, 1, length, width);
    case South:
        return QRect(Border, InnerHigh + 1, length, width);
    }
    return {};
}

int CountOtherThan(const TChessBrd& board, const QRect& area, QRgb color) {
    int count = 0;
    // For a QRect, bottom() and right() are the last row and column inside it, hence the <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += PixelAt(board, {x, y}) != color;
    return count;
}

// Checks every border pixel: the frames in the line style, the rest as `ground` says.
template <typename Ground>
void ExpectBorder(const TChessBrd& board, QRgb line, Ground ground) {
    for (int y = 0; y < BoardSize; ++y)
        for (int x = 0; x < BoardSize; ++x) {
            if (InSquareArea(x, y))
                continue;
            const bool frame = OnOuterFrame(x, y) || OnInnerFrame(x, y);
            // A failed ASSERT leaves this function, so only the first wrong pixel is reported.
            ASSERT_EQ(PixelAt(board, {x, y}), frame ? line : ground(x, y)) << x << "," << y;
        }
}

} // namespace

TEST(Border, FilledAndFramedWithoutCoordinates) {
    TTestBoard board;
    board.SetLineStyle(QPen(Qt::red));
    board.SetBorderColor(Maroon);
    ExpectBorder(board, qRgb(255, 0, 0), [](int, int) { return Rgb(Maroon); });
}

TEST(Border, BitmapTiledFromTheControlCorner) {
    const TBitmap pattern = MakePattern(7, 5);
    TTestBoard board;
    board.SetBorderColor(Maroon);
    board.SetBorderBitmap(pattern);
    // The tiles count from (0, 0) of the control: pixel (30, 1) shows pattern pixel (2, 1). The
    // bitmap wins over the border colour set before it.
    ExpectBorder(board, qRgb(0, 0, 0),
                 [&](int x, int y) { return pattern.Image().pixel(x % 7, y % 5); });
}

TEST(Border, EachSideShowsItsOwnCoordinates) {
    for (DisplayCoords side : {West, North, East, South}) {
        SCOPED_TRACE(int(side));
        TTestBoard board;
        board.SetBorderColor(Maroon);
        board.SetDisplayCoords({side});
        for (DisplayCoords strip : {West, North, East, South}) {
            // A strip holds only ground and labels, so a pixel that is not Maroon belongs to a
            // label.
            const int marked = CountOtherThan(board, Strip(strip), Rgb(Maroon));
            if (strip == side)
                EXPECT_GT(marked, 0);
            else
                EXPECT_EQ(marked, 0);
        }
    }
}

// Turning the board runs the digits from 1 at the top and the letters from H at the left, so
// each label shows where its mirror image stood before.
TEST(Border, TurnedBoardMirrorsTheLabels) {
    TTestBoard normal;
    TTestBoard turned;
    for (TTestBoard* board : {&normal, &turned}) {
        board->SetBorderColor(Maroon);
        board->SetDisplayCoords({West, North, East, South});
    }
    turned.SetWhiteOnTop(true);
    for (int i = 0; i < 8; ++i) {
        const QRect west = Strip(West);
        const QRect north = Strip(North);
        const QRect westLabel(west.left(), Border + i * Cell, west.width(), Cell);
        const QRect northLabel(Border + i * Cell, north.top(), Cell, north.height());
        // For i = 2 the shift is 200 - 80 = 120 pixels: row 2 of the turned board must look like
        // row 5 of the normal one, both showing the digit 3.
        const int mirrored = (7 - i) * Cell;
        EXPECT_EQ(turned.Surface().copy(westLabel),
                  normal.Surface().copy(westLabel.translated(0, mirrored - i * Cell)))
            << "digit " << i;
        EXPECT_EQ(turned.Surface().copy(northLabel),
                  normal.Surface().copy(northLabel.translated(mirrored - i * Cell, 0)))
            << "letter " << i;
    }
}
