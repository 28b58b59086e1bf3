#include "BoardPixels.h"
#include "ChessBrd/view/PieceRenderer.h"
#include "ChessBrd/view/PieceSheet.h"
#include "Screens.h"

#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string_view>

namespace {

constexpr std::string_view Letters = "PNBRQKpnbrqk";

// A board that fits a control of the given size, as a window's layout sizes it, on the screen
// of the given device pixel ratio.
class FittingBoard : public TTestBoard {
public:
    FittingBoard(QSize size, qreal ratio = 1) {
        setScreen(ScreenOfRatio(ratio));
        SetFitToWidget(true);
        resize(size);
        Paint();
    }
    // The top-left pixel of the cell in screen column and row, found from the frame: the
    // inner frame's line lies just outside the squares.
    QPoint CellCorner(int column, int row) const {
        const int extent = 8 * SizeOfSquare() + 2 * Border;
        const QPoint board((Width() - extent) / 2, (Height() - extent) / 2);
        return board + QPoint(Border, Border) + QPoint(column, row) * SizeOfSquare();
    }
    QRgb Device(QPoint at) const { return Surface().pixel(at); }
};

// The pixels of a square, in the screen's pixels, that differ from the piece's drawing (its
// picture where its mask is black, the square's colour elsewhere) by more than a rounding.
int PixelsUnlikeTheDrawing(const FittingBoard& board, int square, const QImage& sheet) {
    const std::size_t k = Letters.find(StartPlacement[square - 1]);
    const int column = (square - 1) % 8;
    const int row = (square - 1) / 8;
    const int edge = sheet.height() / 4;
    const QPoint picture(int(k % 6) * edge, int(k / 6) * 2 * edge);
    const QPoint mask = picture + QPoint(0, edge);
    const qreal ratio = board.Surface().devicePixelRatio();
    const QPoint corner = board.CellCorner(column, row) * ratio;
    const QRgb ground = Rgb((column + row) % 2 == 0 ? clSilver : clGray);
    int unlike = 0;
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x) {
            const bool shows = qGray(sheet.pixel(mask + QPoint(x, y))) < 128;
            const QRgb expected = shows ? sheet.pixel(picture + QPoint(x, y)) : ground;
            const QRgb shown = board.Device(corner + QPoint(x, y));
            unlike += std::abs(qRed(shown) - qRed(expected)) > 2 ||
                      std::abs(qGreen(shown) - qGreen(expected)) > 2 ||
                      std::abs(qBlue(shown) - qBlue(expected)) > 2;
        }
    return unlike;
}

class FitToWidget : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ScreenOfRatio(2)) << "the tests' screens are missing"; }
};

} // namespace

// The squares are the largest whole number of pixels that the shorter side holds beside the
// border, the board lies in the middle of the control, and the control keeps its size.
TEST_F(FitToWidget, TheBoardTakesTheLargestWholeSquaresAndLiesInTheMiddle) {
    const struct {
        QSize Control;
        int Square;
        QPoint Origin;
    } rows[] = {{{368, 368}, 40, {24, 24}},
                {{1000, 700}, 81, {176, 26}},
                {{500, 903}, 56, {26, 227}},
                {{60, 60}, 1, {26, 26}}};
    for (const auto& row : rows) {
        FittingBoard board(row.Control);
        SCOPED_TRACE(row.Control.width());
        EXPECT_EQ(board.size(), row.Control);
        EXPECT_EQ(board.SizeOfSquare(), row.Square);
        EXPECT_EQ(board.PieceImageSize(), row.Square);
        EXPECT_EQ(board.CellCorner(0, 0), row.Origin);
    }
}

// At the size of a board that sizes itself, a fitting board is that board, pixel for pixel.
TEST_F(FitToWidget, AtTheDefaultSizeTheBoardIsDrawnAsBefore) {
    TTestBoard plain;
    plain.SetDisplayCoords({West, North, East, South});
    plain.SetBoardLines(true);
    plain.Paint();
    FittingBoard fitting(QSize(BoardSize, BoardSize));
    fitting.SetDisplayCoords({West, North, East, South});
    fitting.SetBoardLines(true);
    EXPECT_EQ(fitting.Surface(), plain.Surface());
}

// Outside the board the control shows its background; the frame, the grid lines and the
// squares lie where the larger squares put them.
TEST_F(FitToWidget, TheFrameAndGridFollowTheSquares) {
    FittingBoard board(QSize(900, 1000));
    board.SetBorderColor(RGB(119, 0, 0));
    board.SetBoardLines(true);
    ASSERT_EQ(board.SizeOfSquare(), 106);
    const QPoint a8 = board.CellCorner(0, 0);
    const QRgb background = board.palette().color(board.backgroundRole()).rgb();
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(board.Device(QPoint(0, 0)), background);
    EXPECT_EQ(board.Device(a8 - QPoint(Border + 1, 0)), background);
    EXPECT_EQ(board.Device(a8 - QPoint(Border, 0)), black) << "outer frame";
    EXPECT_EQ(board.Device(a8 - QPoint(1, -3)), black) << "inner frame";
    EXPECT_EQ(board.Device(a8 - QPoint(2, -3)), Rgb(RGB(119, 0, 0))) << "border";
    EXPECT_EQ(board.Device(board.CellCorner(3, 3) + QPoint(0, 50)), black) << "grid line";
    EXPECT_EQ(board.Device(board.CellCorner(3, 3) + QPoint(50, 1)), Rgb(clSilver));
    EXPECT_EQ(board.Device(board.CellCorner(4, 3) + QPoint(50, 1)), Rgb(clGray));
    EXPECT_EQ(board.Device(board.CellCorner(7, 7) + QPoint(105, 105)), Rgb(clSilver));
    EXPECT_EQ(board.Device(board.CellCorner(7, 7) + QPoint(106 + Border, 50)), background);
}

// Where a sheet was drawn for the square's size in device pixels, the pieces are that sheet;
// elsewhere they are drawn from the same shapes at that size, never a smaller picture scaled
// up.
TEST_F(FitToWidget, PiecesAreTheirDrawingAtEverySize) {
    const struct {
        QSize Control;
        qreal Ratio;
        QImage Sheet;
    } rows[] = {
        {{1008, 1008}, 1, QImage(":/SETQUORIN120.bmp")},
        {{528, 528}, 2, QImage(":/SETQUORIN120.bmp")},
        {{848, 848}, 1, DrawPieceSheet(100, SheetSupersampling)},
        {{608, 608}, 2, DrawPieceSheet(140, SheetSupersampling)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Control.width());
        FittingBoard board(row.Control, row.Ratio);
        const QImage sheet = row.Sheet.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(board.SizeOfSquare() * row.Ratio, sheet.height() / 4);
        const int cellPixels = sheet.height() / 4 * sheet.height() / 4;
        for (int square : {A8, B8, E8, G8, A7, E2, D1, E1, H1}) {
            // Drawn with fewer samples than the sheets, a silhouette's edge may fall on the
            // other side of a pixel here and there.
            EXPECT_LT(PixelsUnlikeTheDrawing(board, square, sheet), cellPixels / 100)
                << "square " << square;
        }
    }
}

// A custom set is scaled to the squares; turned off, the board is again the size its squares
// make and the pieces the set's own size.
TEST_F(FitToWidget, CustomSetsFollowTheSquaresAndTurningItOffRestoresTheSizeRule) {
    const TBitmap pieces = MakePieceSet(40, 10);
    FittingBoard board(QSize(700, 600));
    board.SetCustomPieceSet(&pieces);
    EXPECT_EQ(board.PieceImageSize(), 69);
    const QPoint d1 = board.CellCorner(3, 7) + QPoint(34, 34);
    EXPECT_EQ(board.Device(d1), PieceColor(4));
    board.SetFitToWidget(false);
    EXPECT_EQ(board.PieceImageSize(), 40);
    EXPECT_EQ(board.Width(), board.Height());
    EXPECT_EQ(board.Width(), 8 * board.SizeOfSquare() + 2 * Border);
}

// The mouse finds the squares where the larger board draws them.
TEST_F(FitToWidget, APieceIsDraggedOnTheLargerSquares) {
    QWidget host;
    host.resize(900, 700);
    auto* board = new TChessBrd(&host);
    board->SetFitToWidget(true);
    board->setGeometry(host.rect());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    ASSERT_EQ(board->SizeOfSquare(), 81);
    const auto centre = [&](int column, int row) {
        const QPoint a8((900 - 696) / 2 + Border, (700 - 696) / 2 + Border);
        return a8 + QPoint(column, row) * 81 + QPoint(40, 40);
    };
    QTest::mousePress(board, Qt::LeftButton, {}, centre(4, 6));
    QTest::mouseMove(board, centre(4, 5));
    QTest::mouseMove(board, centre(4, 4));
    auto* image = host.findChild<QWidget*>("DragImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(81, 81));
    QTest::mouseRelease(board, Qt::LeftButton, {}, centre(4, 4));
    EXPECT_EQ(board->BoardSlots()[E4], 'P');
    EXPECT_EQ(board->BoardSlots()[E2], ' ');
}
