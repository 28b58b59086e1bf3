#include "ChessBrd/view/PieceRenderer.h"
#include "ChessBrd/view/PieceSheet.h"
#include "GameWindow.h"

#include <QThread>
#include <algorithm>
#include <cstdlib>

namespace {

const QRgb BorderColor = qRgb(119, 0, 0);
constexpr int Border = BoardReader::Border;

// The squares' size of the board whose border begins at `board`: the border's colour runs
// along its top between the two corners of the outer frame.
int SquareSizeAt(const QImage& screen, QPoint board) {
    const int y = board.y() + 2;
    int x = board.x() + 1;
    while (x < screen.width() && (screen.pixel(x, y) & RGB_MASK) == (BorderColor & RGB_MASK))
        ++x;
    const int extent = x + 1 - board.x();
    return (extent - 2 * Border) / 8;
}

// The likeness of a square on the screen to a piece of the sheet (or to an empty square):
// the share of its pixels, a margin along the grid lines and the last move's frame left out,
// that are near the piece's drawing through its mask and the square's colour elsewhere.
double Likeness(const QImage& screen, QPoint topLeft, const QImage& sheet, int piece) {
    const int cell = sheet.height() / 4;
    const int edge = std::max(2, cell / 12) + 1;
    const QPoint picture(piece % 6 * cell, piece / 6 * 2 * cell);
    const QPoint mask = picture + QPoint(0, cell);
    const QRgb ground = screen.pixel(topLeft + QPoint(edge, edge));
    int matching = 0;
    for (int y = edge; y < cell - edge; ++y)
        for (int x = edge; x < cell - edge; ++x) {
            const bool shows = piece >= 0 && qGray(sheet.pixel(mask + QPoint(x, y))) < 128;
            const QRgb expected = shows ? sheet.pixel(picture + QPoint(x, y)) : ground;
            const QRgb shown = screen.pixel(topLeft + QPoint(x, y));
            matching += std::abs(qRed(shown) - qRed(expected)) <= 48 &&
                        std::abs(qGreen(shown) - qGreen(expected)) <= 48 &&
                        std::abs(qBlue(shown) - qBlue(expected)) <= 48;
        }
    return double(matching) / ((cell - 2 * edge) * (cell - 2 * edge));
}

// The position on a board of any square size, read against the pieces drawn at that size.
std::string ReadLargeBoard(const QImage& screen, QPoint board, int square) {
    const QImage sheet = DrawPieceSheet(square, SheetSupersampling);
    const char* const letters = "PNBRQKpnbrqk";
    std::string position(64, '?');
    for (int i = 0; i < 64; ++i) {
        const QPoint topLeft =
            board + QPoint(Border, Border) + QPoint(i % 8 * square, i / 8 * square);
        double best = 0.9;
        for (int piece = -1; piece < 12; ++piece)
            if (const double likeness = Likeness(screen, topLeft, sheet, piece); likeness > best) {
                best = likeness;
                position[i] = piece < 0 ? ' ' : letters[piece];
            }
    }
    return position;
}

class GrowTest : public GameWindowTest {};

} // namespace

// The window made as large as the screen, as maximising does: the board grows to the largest
// whole squares that fit, its pieces drawn sharp at that size, and it still shows the game.
TEST_F(GrowTest, AMaximisedWindowShowsTheSameGameOnALargerBoard) {
    const std::string answered = PlayAndAwaitTheAnswer(Start, "e2", "e4");
    ASSERT_FALSE(answered.empty());
    const QImage before = Shot("before");
    ASSERT_EQ(SquareSizeAt(before, Board), BoardReader::Cell);

    ASSERT_TRUE(Xdotool({"windowmove", MainWindow, "0", "0"}));
    ASSERT_TRUE(Xdotool({"windowsize", MainWindow, "1024", "768"}));
    QThread::msleep(500);
    const QImage screen = Shot("maximised");
    const auto board = BoardReader::FindBoard(screen);
    ASSERT_TRUE(board) << "no board border on the screen";
    const int square = SquareSizeAt(screen, *board);
    EXPECT_GT(square, 60);
    EXPECT_EQ(ReadLargeBoard(screen, *board, square), answered) << "squares of " << square;
}
