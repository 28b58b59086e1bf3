#include "AppFixture.h"
#include "ModalCloser.h"
#include "support/Pump.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QtTest/QTest>

namespace {

// The engine plays Black, as the program sets it up, eight moves deep so that it thinks for
// long; the user's moves are drops. The window is shown, with About closed, so that its
// shortcuts act.
class ThinkingTest : public MainWindowFixture {
protected:
    void SetUp() override {
        Item("VeryDifficult1").trigger();
        Board().SetSearchDepth(8);
        Board().SetAnimateMoves(false);
        Window.show();
        QTest::qWait(50);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 2000));
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
    void Drop(Square from, Square to) { ASSERT_TRUE(Board().MoveFromDrop(from, to)); }
    bool MoveNowOffered() {
        emit Find<QMenu>("Game1").aboutToShow();
        return Item("MoveNow1").isEnabled();
    }
    QProgressBar& Bar() { return Find<QProgressBar>("ThinkingBar"); }

    ModalCloser Closer;
};

// Ctrl+M, like the menu item, acts only while the computer thinks; then the answer comes at
// once, long before a search of eight moves would end.
TEST_F(ThinkingTest, MoveNowIsOfferedWhileTheComputerThinksAndMakesItMove) {
    EXPECT_FALSE(MoveNowOffered());
    Drop(E2, E4);
    ASSERT_TRUE(PumpUntil([&] { return Board().Thinking() && Board().ThinkingDepthDone() >= 1; }));
    EXPECT_TRUE(MoveNowOffered());
    QTest::keyClick(&Window, Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(PumpUntil([&] { return Board().WhiteToMove(); }));
    EXPECT_LT(Board().ThinkingDepthDone(), 8);
    EXPECT_FALSE(MoveNowOffered());
    EXPECT_EQ(Panel("PlayBox").text(), "White plays");
}

// Shown from half a second of thinking on, with the depths finished out of eight and the time;
// gone when the move is made.
TEST_F(ThinkingTest, TheBarShowsHowFarTheComputerHasGotUntilItMoves) {
    EXPECT_FALSE(Bar().isVisible());
    QElapsedTimer clock;
    clock.start();
    Drop(E2, E4);
    ASSERT_TRUE(PumpUntil([&] { return !Bar().isHidden(); }));
    EXPECT_GE(clock.elapsed(), 500);
    EXPECT_EQ(Bar().maximum(), 8);
    EXPECT_EQ(Bar().value(), std::min(Board().ThinkingDepthDone(), 8));
    EXPECT_TRUE(
        QRegularExpression("^[0-8]/8 \u00b7 [0-9]+\\.[0-9] s$").match(Bar().text()).hasMatch())
        << Bar().text().toStdString();

    ASSERT_TRUE(MoveNowOffered());
    Item("MoveNow1").trigger();
    ASSERT_TRUE(PumpUntil([&] { return Board().WhiteToMove(); }));
    EXPECT_LT(Board().ThinkingDepthDone(), 8);
    EXPECT_TRUE(Bar().isHidden());
}

// New Game halts the thinking, and the bar goes with it.
TEST_F(ThinkingTest, TheBarGoesWhenTheGameIsLeft) {
    Drop(E2, E4);
    ASSERT_TRUE(PumpUntil([&] { return !Bar().isHidden(); }));
    Item("NewGame1").trigger();
    EXPECT_TRUE(Bar().isHidden());
    PumpFor(700);
    EXPECT_TRUE(Bar().isHidden());
}

// A quick answer is never shown.
TEST_F(ThinkingTest, AQuickAnswerIsNotShown) {
    Item("VeryEasy1").trigger();
    Drop(E2, E4);
    ASSERT_TRUE(PumpUntil([&] { return Board().WhiteToMove(); }));
    PumpFor(700);
    EXPECT_TRUE(Bar().isHidden());
}

TEST_F(ThinkingTest, TheBeginnerAnswersTheUsersMove) {
    Item("Beginner1").trigger();
    EXPECT_TRUE(Board().Beginner());
    Drop(E2, E4);
    ASSERT_TRUE(PumpUntil([&] { return Board().WhiteToMove(); }));
    EXPECT_EQ(Board().LastMove(), 2);
    EXPECT_EQ(Board().ThinkingDepth(), 1);
}

} // namespace
