#include "ArbiterFixture.h"

namespace {

using Replay = ArbiterFixture;

// Move Forward plays again the pair that Move Backward took back, and is offered only while
// there is one; a move of the user's own replaces them.
TEST_F(Replay, MoveForwardPlaysTheTakenBackPairAgain) {
    Arbiter.StartGame(true);
    PlayPairs({{"e2e4", "e7e5"}, {"g1f3", "b8c6"}});
    const std::string afterBoth = Placement();
    EXPECT_FALSE(Arbiter.CanReplay());
    Arbiter.TakeBack();
    ASSERT_TRUE(Arbiter.CanReplay());

    Arbiter.Replay();
    EXPECT_EQ(Placement(), afterBoth);
    EXPECT_TRUE(Arbiter.Game().WhiteToMove());
    EXPECT_FALSE(Arbiter.CanReplay());
    EXPECT_FALSE(Engine->Turns.back().ComputerToMove);

    Arbiter.TakeBack();
    ASSERT_TRUE(UserMove("d2d4"));
    EXPECT_FALSE(Arbiter.CanReplay());
}

// The user's move that the computer had not answered is played again, and the computer is
// given its turn.
TEST_F(Replay, AnUnansweredMoveIsReplayedForTheComputerToAnswer) {
    Arbiter.StartGame(false);
    ASSERT_TRUE(Engine->AnswerLastTurn("e2e4"));
    PlayPairs({{"e7e5", "g1f3"}});
    ASSERT_TRUE(UserMove("b8c6"));
    Arbiter.TakeBack();
    ASSERT_FALSE(Arbiter.Game().WhiteToMove());
    const int turnsBefore = Host.TurnsStarted;
    Arbiter.Replay();
    EXPECT_TRUE(Arbiter.Game().WhiteToMove());
    EXPECT_EQ(Host.TurnsStarted, turnsBefore + 1);
}

// Move Backward after the end of the game, whichever side ended it; the game goes on.
TEST_F(Replay, TakeBackAfterTheEndLetsTheGameGoOn) {
    struct Case {
        const char* Name;
        const char* Fen;
        std::vector<std::string> Played; // the user's (White's), then the engine's
        const char* Then;                // a move of the user's afterwards
    };
    const Case cases[] = {
        {"the user mates",
         "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1",
         {"h2h3", "g8h8", "a1a8"},
         "a1a7"},
        {"the computer mates", "r5k1/5ppp/8/8/8/8/1P3PPP/6K1 w - - 0 1", {"b2b3", "a8a1"}, "h2h3"},
        {"stalemate", "7k/5K2/8/8/8/8/8/6Q1 w - - 0 10", {"g1g6"}, "g1g5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowGame(c.Fen, true);
        for (std::size_t i = 0; i < c.Played.size(); ++i)
            ASSERT_TRUE(i % 2 == 0 ? UserMove(c.Played[i]) : Engine->AnswerLastTurn(c.Played[i]))
                << c.Played[i];
        ASSERT_FALSE(Arbiter.Game().HasLegalMove());
        ASSERT_TRUE(Arbiter.CanTakeBack());
        Arbiter.TakeBack();
        EXPECT_TRUE(Arbiter.Game().WhiteToMove());
        EXPECT_FALSE(Arbiter.Game().GameOver());
        EXPECT_TRUE(UserMove(c.Then));
        EXPECT_TRUE(Engine->Turns.back().ComputerToMove);
    }
}

} // namespace
