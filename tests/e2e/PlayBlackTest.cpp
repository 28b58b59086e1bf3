#include "GameWindow.h"

using PlayBlackTest = GameWindowTest;

// Ctrl+Shift+N turns the board, the computer opens with White, the user's knight answers and
// the computer replies; Move Backward then goes back to the user's turn after the opening.
TEST_F(PlayBlackTest, TheComputerOpensAndTheUserAnswers) {
    Keys("ctrl+shift+n");
    Turned = true;
    const std::string opened = WaitForBoard(
        [](const std::string& now) { return IsOneMoveOf(true, Start, now); }, 20000, "opening");
    ASSERT_TRUE(IsOneMoveOf(true, Start, opened)) << "[" << opened << "]";

    Drag("g8", "f6");
    const std::string answered = Moved(opened, "g8", "f6");
    const std::string replied =
        WaitForBoard([&](const std::string& now) { return IsOneMoveOf(true, answered, now); },
                     20000, "white-replies");
    ASSERT_TRUE(IsOneMoveOf(true, answered, replied)) << "[" << replied << "]";

    Keys("ctrl+b");
    EXPECT_EQ(WaitForBoard([&](const std::string& now) { return now == opened; }, 5000,
                           "after-take-back"),
              opened);
}
