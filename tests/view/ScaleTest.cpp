#include "BoardPixels.h"
#include "Screens.h"

#include <QTest>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>

namespace {

constexpr std::string_view Letters = "PNBRQKpnbrqk";
const QRgb Black = qRgb(0, 0, 0);
const TColor BannerRed = RGB(119, 0, 0);

// A board on the screen of the given device pixel ratio, read in that screen's pixels.
class ScaledBoard : public TTestBoard {
public:
    explicit ScaledBoard(qreal ratio) { setScreen(ScreenOfRatio(ratio)); }
    QRgb Device(int x, int y) const { return Surface().pixel(x, y); }
};

class Scale : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ScreenOfRatio(2) && ScreenOfRatio(1.75)) << "the tests' screens are missing";
    }
};

// The number of 2 x 2 blocks of device pixels, one for each of the control's pixels in the
// area, whose four pixels are not all alike: none when a ratio-1 picture was doubled.
int MixedBlocks(const QImage& image, const QRect& area) {
    int mixed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb corner = image.pixel(2 * x, 2 * y);
            if (image.pixel(2 * x + 1, 2 * y) != corner ||
                image.pixel(2 * x, 2 * y + 1) != corner ||
                image.pixel(2 * x + 1, 2 * y + 1) != corner)
                ++mixed;
        }
    return mixed;
}

bool IsGrey(QRgb pixel) {
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// Each channel of `pixel` lies between those of a and b, as in any blend of the two.
bool IsBlendOf(QRgb pixel, QRgb a, QRgb b) {
    const auto between = [](int value, int one, int other) {
        return value >= std::min(one, other) && value <= std::max(one, other);
    };
    return between(qRed(pixel), qRed(a), qRed(b)) && between(qGreen(pixel), qGreen(a), qGreen(b)) &&
           between(qBlue(pixel), qBlue(a), qBlue(b));
}

} // namespace

TEST_F(Scale, ThePictureHoldsTheRatioAndTheControlKeepsItsSize) {
    ScaledBoard board(2);
    board.Paint();
    EXPECT_EQ(board.Width(), BoardSize);
    EXPECT_EQ(board.SizeOfSquare(), Cell);
    EXPECT_EQ(board.PieceImageSize(), Cell);
    EXPECT_EQ(board.Surface().devicePixelRatio(), 2);
    EXPECT_EQ(board.Surface().size(), QSize(2 * BoardSize, 2 * BoardSize));
}

// A one-pixel line of the frame or the grid is two device pixels of black between the colours
// on either side, along the middle of the fourth row of squares.
TEST_F(Scale, LinesAreTwoDevicePixelsWide) {
    ScaledBoard board(2);
    board.SetBorderColor(BannerRed);
    board.SetBoardLines(true);
    struct Line {
        const char* Name;
        int X;
        QRgb Left;
        QRgb Right;
    };
    const QRgb border = Rgb(BannerRed);
    const QRgb dark = Rgb(clGray);
    const QRgb light = Rgb(clSilver);
    const Line lines[] = {{"outer frame", 0, border, border},
                          {"inner frame", Border - 1, border, dark},
                          {"first grid line", Border + Cell, dark, light},
                          {"last grid line", Border + 7 * Cell, dark, light},
                          {"inner frame right", BoardSize - Border, light, border},
                          {"outer frame right", BoardSize - 1, border, border}};
    const int y = 2 * (Border + 3 * Cell + Cell / 2);
    for (const Line& line : lines) {
        SCOPED_TRACE(line.Name);
        const int x = 2 * line.X;
        EXPECT_EQ(board.Device(x, y), Black);
        EXPECT_EQ(board.Device(x + 1, y), Black);
        if (x > 0) {
            EXPECT_EQ(board.Device(x - 1, y), line.Left);
        }
        if (x + 2 < board.Surface().width()) {
            EXPECT_EQ(board.Device(x + 2, y), line.Right);
        }
    }
}

TEST_F(Scale, EmptySquaresAreTheirExactColours) {
    ScaledBoard board(2);
    board.SetBoardLines(true);
    for (int row = 2; row <= 5; ++row)
        for (int column = 0; column < 8; ++column) {
            const QRect cell = ScreenCell(column, row);
            const QRgb expected = Rgb((column + row) % 2 == 0 ? clSilver : clGray);
            // The cell's first two device rows and columns carry the grid lines.
            int wrong = 0;
            for (int y = 2 * cell.top() + 2; y < 2 * (cell.bottom() + 1); ++y)
                for (int x = 2 * cell.left() + 2; x < 2 * (cell.right() + 1); ++x)
                    wrong += board.Device(x, y) != expected;
            EXPECT_EQ(wrong, 0) << "column " << column << ", row " << row;
        }
}

// Every device pixel of a piece's square is the piece set's 80-pixel drawing where its mask is
// black and the square's colour elsewhere.
TEST_F(Scale, PiecesAreTheirDrawingAtTheDeviceSize) {
    const QImage sheet = QImage(":/SETQUORIN80.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sheet.size(), QSize(480, 320));
    ScaledBoard board(2);
    board.Paint();
    const std::string_view start = StartPlacement;
    for (int square = A8; square <= H1; ++square) {
        const std::size_t k = Letters.find(start[square - 1]);
        if (k == std::string_view::npos)
            continue;
        const int column = (square - 1) % 8;
        const int row = (square - 1) / 8;
        const QPoint picture(int(k % 6) * 80, int(k / 6) * 2 * 80);
        const QPoint mask = picture + QPoint(0, 80);
        const QPoint corner = ScreenCell(column, row).topLeft() * 2;
        const QRgb ground = Rgb((column + row) % 2 == 0 ? clSilver : clGray);
        int wrong = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                const bool shows = sheet.pixel(mask + QPoint(x, y)) == Black;
                const QRgb expected = shows ? sheet.pixel(picture + QPoint(x, y)) : ground;
                wrong += board.Device(corner.x() + x, corner.y() + y) != expected;
            }
        EXPECT_EQ(wrong, 0) << "square " << square;
    }
}

// Pieces and coordinates show detail finer than the control's pixels; the frames and squares
// fill whole pixels.
TEST_F(Scale, OutlinesAndLettersHaveDevicePixelDetail) {
    ScaledBoard board(2);
    board.SetDisplayCoords({West, North, East, South});
    const struct {
        const char* Name;
        QRect Area;
        bool Detailed;
    } areas[] = {{"knight on g8", ScreenCell(6, 0), true},
                 {"queen on d1", ScreenCell(3, 7), true},
                 {"digits on the left", QRect(0, Border, Border, 8 * Cell), true},
                 {"letters below", QRect(Border, BoardSize - Border, 8 * Cell, Border), true},
                 {"empty squares", QRect(Border, Border + 2 * Cell, 8 * Cell, 4 * Cell), false}};
    for (const auto& area : areas)
        EXPECT_EQ(MixedBlocks(board.Surface(), area.Area) > 0, area.Detailed) << area.Name;
}

// Between the drawn ratios the next larger drawing is scaled down: every pixel of the board is
// one of its greys, with no trace of the drawing's magenta ground.
TEST_F(Scale, BetweenDrawnRatiosPiecesAreScaledDownWithoutHalo) {
    ScaledBoard board(1.75);
    board.Paint();
    const QImage& picture = board.Surface();
    ASSERT_EQ(picture.size(), QSize(644, 644));
    int notGrey = 0;
    int pieces = 0;
    for (int y = 2 * Border; y < picture.height() - 2 * Border; ++y)
        for (int x = 2 * Border; x < picture.width() - 2 * Border; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            notGrey += !IsGrey(pixel);
            pieces += pixel != Rgb(clSilver) && pixel != Rgb(clGray);
        }
    EXPECT_EQ(notGrey, 0);
    EXPECT_GT(pieces, 32 * 300);
}

// A custom set has only its own pixels: scaled smoothly, its pieces blend into the square
// at their edges but nowhere take on the set's ground.
TEST_F(Scale, CustomSetsAreScaledSmoothlyWithoutHalo) {
    const TBitmap pieces = MakePieceSet(40, 10);
    ScaledBoard board(2);
    board.SetCustomPieceSet(&pieces);
    EXPECT_EQ(board.PieceImageSize(), 40);
    const QRect cell = ScreenCell(3, 7); // d1, light, the White queen
    const QRgb queen = PieceColor(4);
    const QRgb ground = Rgb(clSilver);
    int blended = 0;
    int outside = 0;
    for (int y = 2 * cell.top(); y < 2 * (cell.bottom() + 1); ++y)
        for (int x = 2 * cell.left(); x < 2 * (cell.right() + 1); ++x) {
            const QRgb pixel = board.Device(x, y);
            blended += pixel != queen && pixel != ground;
            outside += !IsBlendOf(pixel, queen, ground);
        }
    EXPECT_EQ(board.Device(2 * cell.center().x(), 2 * cell.center().y()), queen);
    EXPECT_GT(blended, 0) << "the edge is not smoothed";
    EXPECT_EQ(outside, 0) << "pixels that are no blend of the piece and its square";
}

// The window moves to a screen of another ratio: the board draws itself again at that ratio,
// and back on the first screen it is what it was.
TEST_F(Scale, MovingToAnotherScreenRedrawsAtItsRatio) {
    ScaledBoard sharp(2);
    sharp.Paint();
    TTestBoard plain;
    plain.Paint();

    QWidget host;
    host.resize(BoardSize + 20, BoardSize + 20);
    auto* board = new TChessBrd(&host);
    board->move(10, 10);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    const auto movedTo = [&](qreal ratio) {
        host.windowHandle()->setScreen(ScreenOfRatio(ratio));
        return QTest::qWaitFor([&] {
            QCoreApplication::processEvents();
            return board->Surface().devicePixelRatio() == ratio;
        });
    };
    EXPECT_EQ(board->Surface(), plain.Surface());
    ASSERT_TRUE(movedTo(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(board->Surface(), sharp.Surface());
    ASSERT_TRUE(movedTo(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(board->Surface(), plain.Surface());
}

// The mouse works in the control's pixels at any ratio; the dragged piece is its sharp drawing,
// covering one square.
TEST_F(Scale, DraggedPieceIsSharpAndTheMouseKeepsTheControlsPixels) {
    QWidget host;
    host.setGeometry(QRect(ScreenOfRatio(2)->geometry().topLeft(), QSize(BoardSize, BoardSize)));
    auto* board = new TChessBrd(&host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const auto centre = [](int column, int row) { return ScreenCell(column, row).center(); };
    QTest::mousePress(board, Qt::LeftButton, {}, centre(4, 6));
    QTest::mouseMove(board, centre(4, 5));
    QTest::mouseMove(board, centre(4, 4));
    auto* image = host.findChild<QWidget*>("DragImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(Cell, Cell));
    const QImage shown = image->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(2 * Cell, 2 * Cell));
    EXPECT_GT(MixedBlocks(shown, QRect(0, 0, Cell, Cell)), 0);
    QTest::mouseRelease(board, Qt::LeftButton, {}, centre(4, 4));
    EXPECT_EQ(board->BoardSlots()[E4], 'P');
}
