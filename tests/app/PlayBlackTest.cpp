#include "AppFixture.h"
#include "support/Pump.h"

namespace {

const std::string Start = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

// The computer plays White: it opens, and the user's moves are drops.
class PlayBlackTest : public MainWindowFixture {
protected:
    void StartAsBlackAndAwaitTheOpening() {
        Item("VeryEasy1").trigger();
        Item("NewGameAsBlack1").trigger();
        ASSERT_TRUE(PumpUntil([&] { return !Board().WhiteToMove(); }));
    }
    void ExpectSeats(bool userPlaysWhite) {
        EXPECT_EQ(Board().WhiteOnTop(), !userPlaysWhite);
        EXPECT_EQ(Board().ComputerPlaysWhite(), !userPlaysWhite);
        EXPECT_EQ(Board().ComputerPlaysBlack(), userPlaysWhite);
    }
};

int ChangedSquares(const std::string& before, const std::string& after) {
    int count = 0;
    for (size_t i = 0; i < before.size(); ++i)
        count += before[i] != after[i];
    return count;
}

TEST_F(PlayBlackTest, NewGameAsBlackTurnsTheBoardAndTheComputerOpens) {
    StartAsBlackAndAwaitTheOpening();
    ExpectSeats(false);
    EXPECT_EQ(ChangedSquares(Start, Board().Position()), 2) << Board().Position();
    EXPECT_EQ(Panel("PlayBox").text(), "Black plays");
    EXPECT_FALSE(MoveBackwardOffered());
}

// New Game after a game as Black is the game as White again, and the computer waits.
TEST_F(PlayBlackTest, NewGameAfterAGameAsBlackLetsTheUserOpenAsWhite) {
    StartAsBlackAndAwaitTheOpening();
    Item("NewGame1").trigger();
    ExpectSeats(true);
    PumpFor(300);
    EXPECT_EQ(Board().Position(), Start);
    EXPECT_TRUE(Board().WhiteToMove());
    EXPECT_EQ(Panel("PlayBox").text(), "White plays");
}

// Move Backward as Black goes back to the position after the computer's opening, whether the
// computer has answered the user's move (both moves go) or is still thinking (the user's move
// alone), and is not offered there, where the user had the first turn.
TEST_F(PlayBlackTest, MoveBackwardReturnsToTheUsersTurn) {
    for (const char* level : {"VeryEasy1", "VeryDifficult1"}) {
        SCOPED_TRACE(level);
        StartAsBlackAndAwaitTheOpening();
        const std::string afterOpening = Board().Position();

        Item(level).trigger();
        ASSERT_TRUE(Board().MoveFromDrop(G8, F6));
        if (Board().SearchDepth() > 1)
            ASSERT_TRUE(PumpUntil([&] { return Board().Thinking(); }));
        else
            ASSERT_TRUE(PumpUntil([&] { return !Board().WhiteToMove(); }));
        ASSERT_TRUE(MoveBackwardOffered());
        Item("MoveBack1").trigger();
        EXPECT_FALSE(Board().WhiteToMove());
        EXPECT_EQ(Board().Position(), afterOpening);
        EXPECT_EQ(Panel("PlayBox").text(), "Black plays");
        EXPECT_FALSE(MoveBackwardOffered());
    }
}

// A position on the board becomes a game in which the user plays the side to move.
TEST_F(PlayBlackTest, PlayFromCurrentPositionSeatsTheUserOnTheSideToMove) {
    const struct {
        const char* Fen;
        bool UserPlaysWhite;
        const char* PlayBox;
    } cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", true, "White plays"},
        {"4k3/4p3/8/8/8/8/8/4K3 b - - 0 1", false, "Black plays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fen);
        SetUpPosition(c.Fen);
        const std::string position = Board().Position();
        Window.PlayFromCurrentPosition();
        ExpectSeats(c.UserPlaysWhite);
        EXPECT_EQ(Panel("PlayBox").text(), c.PlayBox);
        PumpFor(200);
        EXPECT_EQ(Board().Position(), position) << "the computer moved on the user's turn";
    }
}

} // namespace
