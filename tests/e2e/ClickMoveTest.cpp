#include "GameWindow.h"

#include <QThread>
#include <algorithm>
#include <string>

namespace {

using ClickMoveTest = GameWindowTest;

const QRgb LightSquare = qRgb(192, 192, 192);
const QRgb DarkSquare = qRgb(128, 128, 128);

// Far from both square colours, as the marks are drawn to be.
bool IsMarkColor(QRgb color) {
    const auto far = [color](QRgb square) {
        return std::abs(qRed(color) - qRed(square)) + std::abs(qGreen(color) - qGreen(square)) +
                   std::abs(qBlue(color) - qBlue(square)) >
               120;
    };
    return far(LightSquare) && far(DarkSquare);
}

std::string SquareName(int index) {
    return {char('a' + index % 8), char('8' - index / 8)};
}

} // namespace

// A click on the pawn shows its two targets, a click on one plays it, and the computer's answer
// is framed on the board while the user's move is framed no longer.
TEST_F(ClickMoveTest, ClickMoveThenTheComputersAnswerIsMarked) {
    const QPoint edge(-BoardReader::Cell / 2 + 1, 0); // from a square's centre to its left edge

    Click("e2");
    QThread::msleep(300);
    const QImage marked = Shot("e2-marked");
    EXPECT_TRUE(IsMarkColor(marked.pixel(Centre("e3")))) << "no target shown on e3";
    EXPECT_TRUE(IsMarkColor(marked.pixel(Centre("e4")))) << "no target shown on e4";
    EXPECT_FALSE(IsMarkColor(marked.pixel(Centre("e5"))));
    EXPECT_TRUE(IsMarkColor(marked.pixel(Centre("e2") + edge))) << "e2 is not marked";
    EXPECT_EQ(ReadBoard(marked)[SquareIndex("e2")], 'P') << "the marked pawn left its square";

    Click("e4");
    const std::string moved = Moved(Start, "e2", "e4");
    const std::string answered = WaitForBoard(
        [&](const std::string& now) { return IsOneMoveOf(false, moved, now); }, 20000, "answered");
    ASSERT_TRUE(IsOneMoveOf(false, moved, answered)) << "[" << answered << "]";

    QThread::msleep(300);
    const QImage screen = Shot("answer-marked");
    for (int i = 0; i < 64; ++i) {
        if (moved[i] != answered[i]) {
            EXPECT_TRUE(IsMarkColor(screen.pixel(Centre(SquareName(i).c_str()) + edge)))
                << SquareName(i) << " of the answer is not marked";
        }
    }
    for (const char* square : {"e2", "e4"})
        EXPECT_FALSE(IsMarkColor(screen.pixel(Centre(square) + edge))) << square;
}
