#include "AppFixture.h"
#include "support/Pump.h"

#include <QFile>
#include <QTemporaryDir>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The engine plays Black, as the program sets it up; the user's moves are drops.
class MoveBackwardTest : public MainWindowFixture {
protected:
    void Drop(Square from, Square to) { ASSERT_TRUE(Board().MoveFromDrop(from, to)); }

    void DropAndAwaitTheAnswer(Square from, Square to) {
        Drop(from, to);
        ASSERT_TRUE(PumpUntil([&] { return Board().WhiteToMove(); }));
    }
};

// The engine has not answered the user's last move yet: at Very Difficult it is still
// searching, at Very Easy its answer is found and waits to be made, and arrives while Move
// Backward halts the engine. Either way Move Backward leaves White to move, one answered move
// back, and the game goes on.
TEST_F(MoveBackwardTest, BeforeTheEnginesAnswerLeavesTheUserToMove) {
    for (const char* level : {"VeryDifficult1", "VeryEasy1"}) {
        SCOPED_TRACE(level);
        Item("NewGame1").trigger();
        Item("VeryEasy1").trigger();
        DropAndAwaitTheAnswer(E2, E4);
        const std::string afterFirstPair = Board().Position();

        Item(level).trigger();
        Drop(D2, D4);
        if (Board().SearchDepth() > 1)
            ASSERT_TRUE(PumpUntil([&] { return Board().Thinking(); }));
        else
            std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(MoveBackwardOffered());
        Item("MoveBack1").trigger();
        EXPECT_TRUE(Board().WhiteToMove());
        EXPECT_EQ(Board().Position(), afterFirstPair);
        EXPECT_EQ(Panel("PlayBox").text(), "White plays");

        Item("VeryEasy1").trigger();
        DropAndAwaitTheAnswer(D2, D4);
    }
}

// A game opened from a position with Black to move: whatever Move Backward takes back (or
// whether it is offered at all), the user is to move afterwards, or the computer moves until
// the user is.
TEST_F(MoveBackwardTest, InAGameThatBlackBeganTheUserIsToMoveAfterwards) {
    const char* const setUp =
        "[SetUp \"1\"]\n[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b "
        "KQkq e3 0 1\"]\n\n";
    const struct {
        const char* Moves;
        bool UserPlaysWhite;
    } games[] = {
        {"1... e5 *", true},
        {"1... e5 2. Nf3 *", false},
    };
    QTemporaryDir folder;
    for (const auto& game : games) {
        SCOPED_TRACE(game.Moves);
        QFile file(folder.filePath("game.pgn"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(setUp) + game.Moves + "\n");
        file.close();
        Item("VeryEasy1").trigger();
        ASSERT_TRUE(Window.OpenGameFile(file.fileName()));
        ASSERT_EQ(Board().WhiteToMove(), game.UserPlaysWhite);

        if (MoveBackwardOffered())
            Item("MoveBack1").trigger();
        const auto usersTurn = [&] {
            return Board().WhiteToMove() == game.UserPlaysWhite && !Board().Thinking();
        };
        EXPECT_TRUE(PumpUntil(usersTurn, 5000));
        EXPECT_EQ(Panel("PlayBox").text(), game.UserPlaysWhite ? "White plays" : "Black plays");
        EXPECT_EQ(Board().ComputerPlaysWhite(), !game.UserPlaysWhite);
        EXPECT_EQ(Board().ComputerPlaysBlack(), game.UserPlaysWhite);
    }
}

} // namespace
