/*
 * Plays short games in the real window and triggers the commands that leave them, then checks
 * whether the question came up and what became of the board and the file. The fixture's Answerer
 * replies by the question's name and records each one asked, so the tests set the reply and clear
 * the record before the command under test.
 */
#include "UnsavedGame.h"

#include "AppFixture.h"
#include "ChessBrd/model/Fen.h"
#include "support/Pump.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <functional>

namespace {

class UnsavedGameTest : public MainWindowFixture {
protected:
    // The user's e2-e4 and the computer's answer.
    void PlayAMovePair() {
        // Both plies are awaited, from 0 to 2 for instance, and the thinking must be over, so that
        // no answer arrives after the caller has saved or left the game.
        const int before = int(Board().Game().LastPly());
        ASSERT_TRUE(Board().Arbiter().UserMove(Move{SquareFromName("e2"), SquareFromName("e4")}));
        ASSERT_TRUE(PumpUntil(
            [&] { return !Board().Thinking() && int(Board().Game().LastPly()) == before + 2; }));
    }
    bool Fresh() { return Board().Game().LastPly() == Board().Game().FirstPly(); }
    int Asked() { return int(Answerer.Asked.count(TUnsavedGame::QuestionName)); }
    // Empty when the file cannot be opened, as before the first save.
    QString Saved() {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Declared before Path, which is initialised from it.
    QTemporaryDir Folder;
    const QString Path = Folder.filePath("game.pgn");
};

// Each command that leaves the game asks; Save keeps the game in its file first, Discard leaves
// it as it is, Cancel keeps it on show.
TEST_F(UnsavedGameTest, LeavingAGameWithUnsavedMovesAsksFirst) {
    const struct {
        const char* Command;
        QMessageBox::StandardButton Answer;
        bool Left;
        bool SavedFirst;
    } rows[] = {
        {"NewGame1", QMessageBox::Save, true, true},
        {"NewGame1", QMessageBox::Discard, true, false},
        {"NewGame1", QMessageBox::Cancel, false, false},
        {"NewGameAsBlack1", QMessageBox::Cancel, false, false},
        {"Paste1", QMessageBox::Cancel, false, false},
        {"Paste1", QMessageBox::Discard, true, false},
    };
    // The pasted game opens with d4, so its position differs from the one after e2-e4 and its
    // answer.
    QGuiApplication::clipboard()->setText("1. d4 *");
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.Command) + " " + std::to_string(row.Answer));
        Item("NewGame1").trigger();
        ASSERT_TRUE(Fresh());
        // The file starts without moves, so "1. e4" can get into it only through the question's
        // Save.
        ASSERT_TRUE(Window.SaveGameFile(Path));
        PlayAMovePair();
        const QString savedBefore = Saved();
        Answerer.Answers[TUnsavedGame::QuestionName] = row.Answer;
        // The New Game above may have asked too, as after a row that cancelled; only the row's
        // command is to be counted.
        Answerer.Asked.clear();
        const std::string position = Board().Position();
        Item(row.Command).trigger();
        EXPECT_EQ(Asked(), 1);
        EXPECT_EQ(Board().Position() != position, row.Left);
        EXPECT_EQ(Saved() != savedBefore, row.SavedFirst);
        EXPECT_EQ(Saved().contains("1. e4"), row.SavedFirst);
        // Otherwise a Cancel would also refuse the next row's New Game, and the board would not be
        // fresh.
        Answerer.Answers[TUnsavedGame::QuestionName] = QMessageBox::Discard;
    }
}

// Nothing to lose: no moves, only the computer's, or a game as it was saved or opened.
TEST_F(UnsavedGameTest, NothingIsAskedWhenNothingWouldBeLost) {
    const struct {
        const char* Name;
        std::function<void()> Before;
    } rows[] = {
        {"a new game", [] {}},
        {"the computer's opening",
         [&] {
             Item("NewGameAsBlack1").trigger();
             ASSERT_TRUE(
                 PumpUntil([&] { return Board().Game().LastPly() > Board().Game().FirstPly(); }));
         }},
        {"saved since the last move",
         [&] {
             PlayAMovePair();
             ASSERT_TRUE(Window.SaveGameFile(Path));
         }},
        {"opened and looked back in",
         [&] {
             PlayAMovePair();
             ASSERT_TRUE(Window.SaveGameFile(Path));
             ASSERT_TRUE(Window.OpenGameFile(Path));
             // Ply 1 of the 2 played: looking back moves the place on show, and must not count as
             // a change.
             ASSERT_TRUE(Board().Arbiter().GoToPosition(1, true));
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Item("NewGame1").trigger();
        row.Before();
        Answerer.Asked.clear();
        Item("NewGame1").trigger();
        EXPECT_EQ(Asked(), 0);
        EXPECT_TRUE(Fresh());
    }
}

} // namespace
