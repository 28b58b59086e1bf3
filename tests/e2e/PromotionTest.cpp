#include "GameWindow.h"

#include <QThread>

namespace {

using PromotionTest = GameWindowTest;

struct Turn {
    const char* White;
    const char* BlackAnswer;
};

void Play(std::string& position, const char* move) {
    position = Moved(position, std::string(move, 2).c_str(), move + 2);
}

} // namespace

// At the Easy level the computer's answers are always the same, so the a-pawn reaches b7 in
// five moves; dropped on b8 it waits for the chooser, whose fourth picture from b8, on b5, is
// the knight. The computer takes nothing on b8 then, as it would take a queen.
TEST_F(PromotionTest, APawnBecomesAKnightThroughTheChooser) {
    const Turn turns[] = {
        {"a2a4", "d7d5"}, {"a4a5", "e7e5"}, {"a1a4", "c8d7"}, {"a5a6", "d7a4"}, {"a6b7", "b8c6"}};
    std::string position = Start;
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.White);
        Drag(std::string(turn.White, 2).c_str(), turn.White + 2);
        Play(position, turn.White);
        Play(position, turn.BlackAnswer);
        ASSERT_EQ(WaitForBoard([&](const std::string& now) { return now == position; }, 20000,
                               QString("after-") + turn.White),
                  position);
    }

    Drag("b7", "b8");
    QThread::msleep(300);
    const std::string choosing = ReadBoard(Shot("chooser"));
    EXPECT_EQ(choosing[SquareIndex("b5")], 'N') << "no knight in the chooser: [" << choosing << "]";
    EXPECT_EQ(choosing[SquareIndex("b6")], 'B') << "no bishop in the chooser: [" << choosing << "]";

    Click("b5");
    Play(position, "b7b8");
    position[SquareIndex("b8")] = 'N';
    Play(position, "c6d4");
    EXPECT_EQ(WaitForBoard([&](const std::string& now) { return now == position; }, 20000,
                           "knight-on-b8"),
              position);
}
