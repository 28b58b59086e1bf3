#include "ArbiterFixture.h"

namespace {

// The host's custom engine plays Black.
class CustomEngineSeat : public ArbiterFixture {
protected:
    CustomEngineSeat() {
        Arbiter.SetCustomEngine(true);
        Arbiter.StartGame(true);
    }
};

// It is asked after the user's move, and again after each message and each tick of the poll
// clock while its move is refused; the clock runs only while it waits.
TEST_F(CustomEngineSeat, IsAskedUntilItsMoveIsMadeWhileTheClockRuns) {
    EXPECT_EQ(Arbiter.SeatOf(false), TSeat::CustomEngine);
    EXPECT_FALSE(Clock.Running);
    Arbiter.CheckCustomEngine();
    Arbiter.Poll();
    EXPECT_EQ(Host.CustomAsked, 0);

    ASSERT_TRUE(UserMove("e2e4"));
    EXPECT_EQ(Host.CustomAsked, 1);
    EXPECT_EQ(Host.CustomFailed, 1);
    EXPECT_TRUE(Clock.Running);
    EXPECT_EQ(Clock.Interval, 500);

    Arbiter.CheckCustomEngine();
    EXPECT_EQ(Host.CustomAsked, 2);
    Host.CustomAnswer = "e7e5";
    Arbiter.Poll();
    EXPECT_EQ(Host.CustomAsked, 3);
    EXPECT_EQ(Host.CustomFailed, 2);
    EXPECT_TRUE(Arbiter.Game().WhiteToMove());
    EXPECT_FALSE(Clock.Running);

    Arbiter.CheckCustomEngine();
    EXPECT_EQ(Host.CustomAsked, 3);
    EXPECT_TRUE(Engine->Turns.size() <= 1u) << "the built-in engine is never given a turn";
}

TEST_F(CustomEngineSeat, IsNoLongerAskedAfterAHalt) {
    ASSERT_TRUE(UserMove("e2e4"));
    ASSERT_TRUE(Clock.Running);
    const int asked = Host.CustomAsked;
    // A seat change halts, and then starts the computer's turn.
    Arbiter.SetComputerPlaysWhite(false);
    EXPECT_FALSE(Clock.Running);
    Arbiter.CheckCustomEngine();
    Arbiter.Poll();
    EXPECT_EQ(Host.CustomAsked, asked);
    EXPECT_EQ(Engine->Halts, 0) << "the built-in engine is not the one halted";
}

// Until the view is ready to play (its first paint) there is no clock to run.
TEST_F(ArbiterFixture, NoClockRunsWhileNoSeatWaits) {
    Arbiter.SetPollClock(nullptr);
    Arbiter.SetCustomEngine(true);
    Arbiter.StartGame(true);
    ASSERT_TRUE(UserMove("e2e4"));
    EXPECT_FALSE(Arbiter.Polling());
    Arbiter.SetPollClock(&Clock);
    EXPECT_TRUE(Clock.Running);
    // The built-in engine waits for no clock.
    Arbiter.SetCustomEngine(false);
    EXPECT_FALSE(Clock.Running);
}

} // namespace
