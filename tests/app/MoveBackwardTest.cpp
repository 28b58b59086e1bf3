#include "AppFixture.h"
#include "support/Pump.h"

#include <QFile>
#include <QMenu>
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

    // What the user sees of Move Forward when the Game menu opens.
    bool MoveForwardOffered() {
        emit Find<QMenu>("Game1").aboutToShow();
        return Item("MoveForward1").isEnabled();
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

// Move Forward plays again the pair of moves that Move Backward took back, and is offered
// only while there is one: a move of the user's own replaces it.
TEST_F(MoveBackwardTest, MoveForwardReplaysThePairTakenBack) {
    Item("NewGame1").trigger();
    Item("VeryEasy1").trigger();
    DropAndAwaitTheAnswer(E2, E4);
    DropAndAwaitTheAnswer(G1, F3);
    const std::string afterBothPairs = Board().Position();
    EXPECT_FALSE(MoveForwardOffered());

    Item("MoveBack1").trigger();
    ASSERT_TRUE(MoveForwardOffered());
    Item("MoveForward1").trigger();
    EXPECT_EQ(Board().Position(), afterBothPairs);
    EXPECT_TRUE(Board().WhiteToMove());
    EXPECT_EQ(Panel("PlayBox").text(), "White plays");
    EXPECT_FALSE(MoveForwardOffered());
    PumpFor(100);
    EXPECT_TRUE(Board().WhiteToMove()) << "the computer's answer is not made again";

    Item("MoveBack1").trigger();
    DropAndAwaitTheAnswer(D2, D4);
    EXPECT_FALSE(MoveForwardOffered());
}

// The move that lost the game, or drew it, can be taken back, and the game goes on.
TEST_F(MoveBackwardTest, TakeBackAfterTheEndOfTheGameGoesOn) {
    const struct {
        const char* Name;
        std::vector<std::string> Moves;
    } games[] = {
        {"mate", {"f2f3", "e7e5", "g2g4", "d8h4"}},
        {"threefold", {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game.Name);
        SetUpPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        Play(game.Moves);
        ASSERT_NE(Panel("MsgBox").text(), "");
        ASSERT_TRUE(MoveBackwardOffered());
        Item("MoveBack1").trigger();
        EXPECT_EQ(Panel("MsgBox").text(), "");
        EXPECT_EQ(Panel("PlayBox").text(), "White plays");
        EXPECT_TRUE(Board().WhiteToMove());
        EXPECT_FALSE(Board().GameOver());
        Play({"b1c3"});
        EXPECT_EQ(Panel("PlayBox").text(), "Black plays");
    }
}

} // namespace
