#include "ArbiterFixture.h"

namespace {

using EndGame = ArbiterFixture;

// A game ended by its players takes no move of the user's and gives the computer no turn, also
// when it is the computer's move; looking back keeps it ended, and a take-back, another game or
// another position lets play go on.
TEST_F(EndGame, NobodyMovesUntilATakeBackOrAnotherGame) {
    Arbiter.StartGame(true);
    PlayPairs({{"e2e4", "e7e5"}});
    ASSERT_TRUE(UserMove("g1f3"));
    const std::size_t turns = Engine->Turns.size();
    ASSERT_TRUE(Arbiter.Thinking());
    Arbiter.EndGame();
    EXPECT_TRUE(Arbiter.Ended());
    EXPECT_FALSE(Arbiter.Thinking()) << "the engine searching was stopped";
    Arbiter.StartComputerTurn();
    EXPECT_EQ(Engine->Turns.size(), turns);
    ASSERT_TRUE(Arbiter.GoToPosition(1, false));
    EXPECT_TRUE(Arbiter.Ended());
    ASSERT_TRUE(Arbiter.GoToPosition(2, false));

    Arbiter.TakeBack();
    EXPECT_FALSE(Arbiter.Ended());
    EXPECT_TRUE(UserMove("d2d4"));
    EXPECT_GT(Engine->Turns.size(), turns);

    Arbiter.EndGame();
    EXPECT_FALSE(UserMove("d7d5"));
    Arbiter.StartGame(false);
    EXPECT_FALSE(Arbiter.Ended());
    Arbiter.EndGame();
    ShowGame("4k3/8/8/8/8/8/8/R3K3 w - - 0 1", true);
    EXPECT_FALSE(Arbiter.Ended());
}

} // namespace
