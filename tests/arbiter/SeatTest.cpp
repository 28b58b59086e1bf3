#include "ArbiterFixture.h"

namespace {

using Seats = ArbiterFixture;

// The computer takes the side the user leaves, is given its turn only when that side is to
// move, and its move is made only in the position it searched.
TEST_F(Seats, TheComputerPlaysTheSideTheUserLeaves) {
    for (bool userWhite : {false, true}) {
        SCOPED_TRACE(userWhite ? "user White" : "user Black");
        const int turnsBefore = Host.TurnsStarted;
        Arbiter.StartGame(userWhite);
        EXPECT_EQ(Host.UserWhite, userWhite);
        EXPECT_EQ(Arbiter.SeatOf(userWhite), TSeat::User);
        EXPECT_EQ(Arbiter.SeatOf(!userWhite), TSeat::Engine);
        EXPECT_EQ(Engine->Turns.back().ComputerToMove, !userWhite);
        EXPECT_EQ(Host.TurnsStarted - turnsBefore, userWhite ? 0 : 1);
        if (!userWhite) {
            ASSERT_TRUE(Engine->AnswerLastTurn("e2e4"));
        }
        ASSERT_TRUE(UserMove(userWhite ? "e2e4" : "e7e5"));
        EXPECT_TRUE(Engine->Turns.back().ComputerToMove);
        EXPECT_EQ(Engine->Turns.back().Position.WhiteToMove, !userWhite);
    }
}

TEST_F(Seats, TheEnginesMoveIsMadeOnlyInThePositionItSearched) {
    Arbiter.StartGame(true);
    ASSERT_TRUE(UserMove("e2e4"));
    const EnginePosition searched = Engine->Turns.back().Position;
    // The host sets the position up again while the engine searches the old one.
    Arbiter.SetPosition("init");
    Arbiter.SetWhiteToMove(false);
    EXPECT_FALSE(Engine->Answer("e7e5", searched));
    EXPECT_FALSE(Arbiter.Game().WhiteToMove());
    EXPECT_TRUE(Engine->Answer("e7e5", Engine->Turns.back().Position));
    EXPECT_TRUE(Arbiter.Game().WhiteToMove());
}

// The engine is handed the placements the game has shown, which a position alone lacks.
TEST_F(Seats, TheEngineIsHandedTheEarlierPlacementsOncePerTurn) {
    Arbiter.StartGame(true);
    PlayPairs({{"g1f3", "g8f6"}, {"f3g1", "f6g8"}});
    ASSERT_TRUE(UserMove("g1f3"));
    std::vector<std::size_t> earlierOfComputersTurns;
    for (const EngineTurn& turn : Engine->Turns)
        if (turn.ComputerToMove)
            earlierOfComputersTurns.push_back(turn.Position.Earlier.size());
    EXPECT_EQ(earlierOfComputersTurns, (std::vector<std::size_t>{1, 3, 5}));
}

// Move Backward goes back to the last position with the user to move, for either side, and
// is not offered before the user has moved.
TEST_F(Seats, TakeBackReachesThePositionWithTheUserToMove) {
    struct Case {
        const char* Name;
        bool UserWhite;
        std::vector<std::string> Played; // alternately the user's and the engine's
        bool LastAnswered;
        std::size_t Kept; // of the moves played
    };
    const Case cases[] = {
        {"White, answered", true, {"e2e4", "e7e5", "g1f3", "b8c6"}, true, 2},
        {"White, not answered", true, {"e2e4", "e7e5", "g1f3"}, false, 2},
        {"Black, answered", false, {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4"}, true, 3},
        {"Black, not answered", false, {"e2e4", "e7e5", "g1f3", "b8c6"}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Arbiter.StartGame(c.UserWhite);
        EXPECT_FALSE(Arbiter.CanTakeBack());
        bool usersMove = c.UserWhite;
        for (const std::string& move : c.Played) {
            if (usersMove)
                ASSERT_TRUE(UserMove(move));
            else
                ASSERT_TRUE(Engine->AnswerLastTurn(move));
            usersMove = !usersMove;
        }
        ASSERT_TRUE(Arbiter.CanTakeBack());
        const int haltsBefore = Engine->Halts;
        Arbiter.TakeBack();
        EXPECT_GT(Engine->Halts, haltsBefore);
        const std::vector<std::string> kept(c.Played.begin(), c.Played.begin() + long(c.Kept));
        EXPECT_EQ(Placement(), PlacementAfter(StartFen, kept));
        EXPECT_EQ(Arbiter.Game().WhiteToMove(), c.UserWhite);
        EXPECT_FALSE(Engine->Turns.back().ComputerToMove);
    }
}

// A game the computer began (here from a later move number): nothing to take back before the
// user's first move; then the user's move alone, while the computer has not answered it.
TEST_F(Seats, TakeBackInAGameTheComputerBeganStartsFromTheUsersFirstMove) {
    constexpr const char* LaterStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 5";
    ShowGame(LaterStart, false);
    EXPECT_EQ(Host.TurnsStarted, 1);
    ASSERT_TRUE(Engine->AnswerLastTurn("d2d4"));
    EXPECT_FALSE(Arbiter.CanTakeBack());
    ASSERT_TRUE(UserMove("d7d5"));
    ASSERT_TRUE(Arbiter.CanTakeBack());
    Arbiter.TakeBack();
    EXPECT_EQ(Placement(), PlacementAfter(LaterStart, {"d2d4"}));
    EXPECT_FALSE(Arbiter.Game().WhiteToMove());
    EXPECT_FALSE(Engine->Turns.back().ComputerToMove);
    EXPECT_FALSE(Arbiter.CanTakeBack());
}

// The level applies from the next search: the one running keeps its depth.
TEST_F(Seats, ALevelChosenWhileTheComputerThinksAppliesToItsNextTurn) {
    Arbiter.SetLevel(2);
    Arbiter.StartGame(true);
    ASSERT_TRUE(UserMove("e2e4"));
    ASSERT_TRUE(Arbiter.Thinking());
    const std::size_t turnsBefore = Engine->Turns.size();
    const std::size_t looksBefore = Engine->LookedAgain.size();
    Arbiter.SetLevel(5);
    EXPECT_EQ(Engine->Turns.size(), turnsBefore);
    EXPECT_EQ(Engine->LookedAgain.size(), looksBefore);
    EXPECT_EQ(Engine->Turns.back().Depth, 2);
    EXPECT_TRUE(Arbiter.Thinking());

    ASSERT_TRUE(Engine->AnswerLastTurn("e7e5"));
    ASSERT_TRUE(UserMove("g1f3"));
    EXPECT_EQ(Engine->Turns.back().Depth, 5);
    EXPECT_FALSE(Engine->Turns.back().Beginner);

    Arbiter.SetLevel(TGameArbiter::BeginnerLevel);
    ASSERT_TRUE(Engine->AnswerLastTurn("b8c6"));
    ASSERT_TRUE(UserMove("f1c4"));
    EXPECT_TRUE(Engine->Turns.back().Beginner);
    EXPECT_EQ(Engine->Turns.back().Depth, 1);
}

} // namespace
