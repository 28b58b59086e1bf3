#include "AppFixture.h"
#include "ModalCloser.h"

#include <QApplication>
#include <QtTest/QTest>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace {

constexpr int Border = 24;
constexpr int TodaysBoard = 8 * 40 + 2 * Border;

class WindowSizeTest : public MainWindowFixture {
protected:
    void ShowAndSettle() {
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        QTest::qWait(50);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 3000));
    }
    // The largest whole squares that the board's control holds beside the border.
    int SquareThatFits() { return (std::min(Board().width(), Board().height()) - 2 * Border) / 8; }
    // Waits until the board has drawn itself at its control's size.
    bool BoardFitted() {
        return QTest::qWaitFor([&] { return Board().SizeOfSquare() == SquareThatFits(); }, 3000);
    }
    QPoint CellCorner(int column, int row) {
        const int square = Board().SizeOfSquare();
        const int extent = 8 * square + 2 * Border;
        const QPoint board((Board().width() - extent) / 2, (Board().height() - extent) / 2);
        return board + QPoint(Border, Border) + QPoint(column, row) * square;
    }
    // The position as the board's pixels show it: ' ' for a square of its own colour, 'w' for
    // a piece with a lit white body, 'b' for a dark one.
    std::string ShownPieces() {
        const QImage& surface = Board().Surface();
        const int square = Board().SizeOfSquare();
        std::string shown;
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column) {
                const QRgb ground = ToQColor((row + column) % 2 == 0 ? clSilver : clGray).rgb();
                int differing = 0;
                int white = 0;
                for (int y = 2; y < square; ++y)
                    for (int x = 2; x < square; ++x) {
                        const QRgb pixel = surface.pixel(CellCorner(column, row) + QPoint(x, y));
                        differing += pixel != ground;
                        white += qGray(pixel) >= 220;
                    }
                const int area = (square - 2) * (square - 2);
                shown += differing < area / 10 ? ' ' : white > area / 20 ? 'w' : 'b';
            }
        return shown;
    }
    std::string PositionAsShown() {
        std::string expected;
        for (int square = A8; square <= H1; ++square) {
            const char piece = Board().BoardSlots()[square];
            expected += piece == ' ' ? ' ' : std::isupper(piece) ? 'w' : 'b';
        }
        return expected;
    }

    ModalCloser Closer;
};

} // namespace

// The window opens with today's board where it always stood and the move list's place to its
// right, at the smallest size that holds them.
TEST_F(WindowSizeTest, TheWindowOpensWithTodaysBoardBesideTheMoveListArea) {
    ShowAndSettle();
    ASSERT_TRUE(BoardFitted());
    EXPECT_EQ(Board().geometry(), QRect(5, 97, TodaysBoard, TodaysBoard));
    EXPECT_EQ(Board().SizeOfSquare(), 40);
    const QWidget& moveList = Find<QWidget>("MoveListArea");
    EXPECT_EQ(moveList.geometry().left(), Board().geometry().right() + 6);
    EXPECT_EQ(moveList.geometry().top(), Board().geometry().top());
    EXPECT_GE(moveList.width(), 180);
    EXPECT_EQ(Window.size(), Window.minimumSize());
    EXPECT_EQ(PositionAsShown(), ShownPieces());
}

// Larger or maximised, the board takes the largest whole squares that fit and shows the same
// position on them; back at its smallest it is today's board again.
TEST_F(WindowSizeTest, AResizedOrMaximisedWindowGrowsTheBoardWithTheSamePosition) {
    ShowAndSettle();
    SetUpPosition("rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
    const std::string position = Board().Position();
    const std::function<void()> sizes[] = {
        [&] { Window.resize(900, 760); },
        [&] { Window.showMaximized(); },
        [&] {
            Window.showNormal();
            Window.resize(Window.minimumSize());
        },
    };
    const int expectedSquares[] = {0, 0, 40};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(i);
        sizes[i]();
        QTest::qWait(50);
        ASSERT_TRUE(BoardFitted()) << Board().SizeOfSquare() << " " << SquareThatFits();
        if (expectedSquares[i])
            EXPECT_EQ(Board().SizeOfSquare(), expectedSquares[i]);
        else
            EXPECT_GT(Board().SizeOfSquare(), 40);
        EXPECT_EQ(Board().PieceImageSize(), Board().SizeOfSquare());
        EXPECT_EQ(Board().Position(), position);
        EXPECT_EQ(ShownPieces(), PositionAsShown());
    }
}

TEST_F(WindowSizeTest, TheWindowCannotBeMadeSmallerThanTodaysBoard) {
    ShowAndSettle();
    Window.resize(200, 150);
    QTest::qWait(50);
    ASSERT_TRUE(BoardFitted());
    EXPECT_GE(Board().width(), TodaysBoard);
    EXPECT_GE(Board().height(), TodaysBoard);
    EXPECT_EQ(Board().SizeOfSquare(), 40);
    EXPECT_GE(Window.width(), TodaysBoard + 180);
}
