#include "GameEnding.h"

#include "AppFixture.h"
#include "ChessBrd/model/Fen.h"
#include "support/Pump.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// The computer plays the side not to move of a pasted position; the user moves by the board's
// own path, after which the computer answers.
class GameEndingTest : public MainWindowFixture {
protected:
    void Show(const char* fen) {
        QGuiApplication::clipboard()->setText(fen);
        Item("Paste1").trigger();
        ASSERT_EQ(ToFen(Board().Game().FenFields()), fen);
    }
    bool UserMove(const char* from, const char* to) {
        return Board().Arbiter().UserMove(Move{SquareFromName(from), SquareFromName(to)});
    }
    // The computer's answer, or the end of the game; a while later, no move came after the end.
    bool ComputerDone() {
        const bool done = PumpUntil([&] {
            return Board().Arbiter().Ended() || (!Board().Thinking() && Board().WhiteToMove());
        });
        PumpFor(200);
        return done;
    }
    bool Offered(const char* item) {
        emit Find<QMenu>("Game1").aboutToShow();
        return Item(item).isEnabled();
    }
    QString Message() { return Panel("MsgBox").text(); }
    QString Outcome() { return Panel("PlayBox").text(); }
    QString SavedGame() {
        const QString path = Folder.filePath("game.pgn");
        EXPECT_TRUE(Window.SaveGameFile(path));
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir Folder;
};

// White's rook moves without capturing and Black's lone king answers, unless the user's move
// ended the game; either move may be the one that ends it.
TEST_F(GameEndingTest, FiftyMovesMayBeClaimedAndSeventyFiveEndTheGame) {
    const struct {
        const char* Fen;
        const char* From;
        const char* To;
        bool Claimable;
        bool Ended;
        bool Answered;
    } rows[] = {
        {"4k3/8/8/8/8/8/8/R3K3 w - - 97 80", "a1", "a2", false, false, true},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 98 80", "a1", "a2", true, false, true},
        {"4k3/8/8/8/8/8/P7/R3K3 w - - 148 80", "a2", "a3", false, false, true},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 147 80", "a1", "a2", true, false, true},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 148 80", "a1", "a2", false, true, true},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 149 80", "a1", "a2", false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Fen);
        Show(row.Fen);
        ASSERT_TRUE(UserMove(row.From, row.To));
        ASSERT_TRUE(ComputerDone());
        EXPECT_EQ(Board().WhiteToMove(), row.Answered) << "the computer moved after the end";
        EXPECT_EQ(Board().Arbiter().Ended(), row.Ended);
        EXPECT_EQ(Offered("ClaimDraw1"), row.Claimable);
        EXPECT_EQ(Offered("Resign1"), !row.Ended);
        EXPECT_EQ(Message(), row.Ended ? "Draw: 75 moves" : "");
        EXPECT_EQ(Outcome(), row.Ended ? "Draw" : "White plays");
    }
}

// Taken back from the seventy-five-move end, the counter is the position's again and the claim
// of fifty moves ends the game instead; the saved game records the draw.
TEST_F(GameEndingTest, ATakeBackFromTheEndLetsTheGameGoOnAndTheClaimEndsIt) {
    Show("4k3/8/8/8/8/8/8/R3K3 w - - 149 80");
    ASSERT_TRUE(UserMove("a1", "a2"));
    ASSERT_TRUE(Board().Arbiter().Ended());
    EXPECT_FALSE(UserMove("e1", "d1"));
    ASSERT_TRUE(MoveBackwardOffered());
    Item("MoveBack1").trigger();
    EXPECT_FALSE(Board().Arbiter().Ended());
    EXPECT_EQ(Board().Game().HalfMoveClock(), 149);
    ASSERT_TRUE(Offered("ClaimDraw1"));
    Item("ClaimDraw1").trigger();
    EXPECT_EQ(Message(), "Draw: fifty moves");
    EXPECT_EQ(Outcome(), "Draw");
    EXPECT_FALSE(UserMove("a1", "a2"));
    const QString saved = SavedGame();
    EXPECT_TRUE(saved.contains("[Result \"1/2-1/2\"]\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("[Termination \"normal\"]\n")) << saved.toStdString();
    EXPECT_TRUE(saved.trimmed().endsWith("1/2-1/2")) << saved.toStdString();
}

// The resignation is asked first; after it nobody moves, the saved game records the other
// side's win, and a take-back lets the game go on.
TEST_F(GameEndingTest, AResignedGameEndsWithTheOthersWinUntilATakeBack) {
    Answerer.Answers[TGameEnding::ResignQuestionName] = QMessageBox::No;
    ASSERT_TRUE(UserMove("e2", "e4"));
    ASSERT_TRUE(ComputerDone());
    Item("Resign1").trigger();
    EXPECT_EQ(Answerer.Asked, QStringList{QString(TGameEnding::ResignQuestionName)});
    EXPECT_FALSE(Board().Arbiter().Ended());

    Answerer.Answers[TGameEnding::ResignQuestionName] = QMessageBox::Yes;
    Item("Resign1").trigger();
    EXPECT_TRUE(Board().Arbiter().Ended());
    EXPECT_EQ(Message(), "White resigns");
    EXPECT_EQ(Outcome(), "Black wins");
    EXPECT_FALSE(UserMove("d2", "d4"));
    EXPECT_FALSE(Offered("OfferDraw1"));
    const QString saved = SavedGame();
    EXPECT_TRUE(saved.contains("[Result \"0-1\"]\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("[Termination \"normal\"]\n")) << saved.toStdString();

    ASSERT_TRUE(MoveBackwardOffered());
    Item("MoveBack1").trigger();
    EXPECT_FALSE(Board().Arbiter().Ended());
    EXPECT_TRUE(UserMove("d2", "d4"));
    ASSERT_TRUE(ComputerDone());
    EXPECT_FALSE(SavedGame().contains("Termination"));
}

// The computer takes the draw a pawn down or worse by its own search, from either side, and
// otherwise declines and plays on.
TEST_F(GameEndingTest, TheComputerTakesADrawOnlyWhenItStandsWorse) {
    const struct {
        const char* Fen;
        bool Accepted;
    } rows[] = {
        {"4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", true},
        {"q3k3/8/8/8/8/8/8/4K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/q7/4K3 b - - 0 1", true},
        {"4k3/8/8/8/8/8/Q7/4K3 b - - 0 1", false},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w Qkq - 0 1", false},
        {"rnbqkbn1/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQq - 0 1", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Fen);
        Show(row.Fen);
        Item("OfferDraw1").trigger();
        EXPECT_EQ(Board().Arbiter().Ended(), row.Accepted);
        EXPECT_EQ(Message(), row.Accepted ? "Draw agreed" : "Draw declined");
        EXPECT_EQ(Outcome(),
                  row.Accepted ? "Draw" : (Board().WhiteToMove() ? "White plays" : "Black plays"));
        EXPECT_EQ(SavedGame().contains("[Result \"1/2-1/2\"]"), row.Accepted);
    }
}

} // namespace
