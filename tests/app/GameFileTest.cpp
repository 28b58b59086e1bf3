#include "AppFixture.h"
#include "GameFiles.h"
#include "ModalCloser.h"
#include "support/Pump.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Uses the Save dialog as a person would: types a name and accepts it, answers the dialog's
// question whether to replace a file, and cancels when the dialog stays open after a "No".
class SaveDialogUser {
public:
    SaveDialogUser(const QString& typed, QMessageBox::StandardButton answer)
        : Typed(typed), Answer(answer) {
        QObject::connect(&Poll, &QTimer::timeout, [this] { Act(); });
        Poll.start(5);
    }

    QStringList Questions;
    bool Asked() const { return NameGiven; }

private:
    void Act() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            Questions << question->text();
            question->button(Answer)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (std::exchange(NameGiven, true)) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(Typed);
            // Accepting asks its question in a loop of its own, which this timer must reach.
            QMetaObject::invokeMethod(static_cast<QDialog*>(dialog), &QDialog::accept,
                                      Qt::QueuedConnection);
        }
    }

    QString Typed;
    QMessageBox::StandardButton Answer;
    bool NameGiven = false;
    QTimer Poll;
};

// Games kept in files: what is saved opens again where it stood, with the user on the side to
// move, and a file that cannot be opened or written is reported and changes nothing.
class GameFileTest : public MainWindowFixture {
protected:
    QString PathOf(const char* name) const { return Folder.filePath(name); }
    void WriteFile(const char* name, const QByteArray& contents) {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    struct Shown {
        std::string Position;
        bool WhiteToMove;
        int LastMove;
        bool LastWhite;
        bool operator==(const Shown&) const = default;
    };
    Shown Now() {
        return {Board().Position(), Board().WhiteToMove(), Board().LastMove(), Board().LastWhite()};
    }

    QByteArray Contents(const char* name) const {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Folder;
};

TEST_F(GameFileTest, ASavedGameOpensWhereItStoodWithItsRecord) {
    SetUpPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    Play({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
    const Shown saved = Now();
    ASSERT_TRUE(Window.SaveGameFile(PathOf("game.pgn")));

    Item("NewGame1").trigger();
    ASSERT_TRUE(Window.OpenGameFile(PathOf("game.pgn")));
    EXPECT_EQ(Now(), saved);
    // Black is to move: the user takes Black, the board turns and the computer waits its turn.
    EXPECT_TRUE(Board().WhiteOnTop());
    EXPECT_TRUE(Board().ComputerPlaysWhite());
    EXPECT_FALSE(Board().ComputerPlaysBlack());
    EXPECT_EQ(Panel("PlayBox").text(), "Black plays");
    // The whole game is in the record: taking back walks through it.
    ASSERT_TRUE(Board().GoToPosition(1, true));
    EXPECT_EQ(Board().Position(),
              "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR");
}

TEST_F(GameFileTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    SetUpPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    Play({"d2d4", "d7d5"});
    const Shown before = Now();
    WriteFile("illegal.pgn", "1. e4 e5 2. Ke3 *\n");
    WriteFile("garbage.pgn", QByteArray("\x00\x01\x02 binary", 10));
    for (const char* name : {"illegal.pgn", "garbage.pgn", "missing.pgn"}) {
        ModalCloser closer;
        EXPECT_FALSE(Window.OpenGameFile(PathOf(name))) << name;
        EXPECT_EQ(closer.Seen, QStringList{"QMessageBox"}) << name;
        EXPECT_EQ(Now(), before) << name;
        EXPECT_FALSE(Board().ComputerPlaysWhite()) << name;
    }
}

TEST_F(GameFileTest, AFailedSaveIsReportedAndLeavesNoFile) {
    ModalCloser closer;
    EXPECT_FALSE(Window.SaveGameFile(PathOf("no-such-folder/game.pgn")));
    EXPECT_EQ(closer.Seen, QStringList{"QMessageBox"});
    EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

// A name typed without ".pgn" is saved with it, and the dialog asks about that file before
// replacing it; the dialog keeps its memory out of the user's settings.
TEST_F(GameFileTest, SavingAsANameWithoutTheSuffixAsksBeforeReplacingTheFileWithIt) {
    QStandardPaths::setTestModeEnabled(true);
    const struct {
        QMessageBox::StandardButton Answer;
        bool Replaced;
    } answers[] = {{QMessageBox::No, false}, {QMessageBox::Yes, true}};
    for (const auto& row : answers) {
        WriteFile("game.pgn", "old");
        SaveDialogUser user(PathOf("game"), row.Answer);
        Item("SaveGame1").trigger();
        EXPECT_EQ(user.Questions.join(" | ").toStdString(),
                  "game.pgn already exists.\nDo you want to replace it?");
        EXPECT_EQ(Contents("game.pgn").left(7), row.Replaced ? "[Event " : "old");
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"game.pgn"});
    }
}

// Save Game asks for a name only while the game has no file: the file it was saved to or
// opened from until a new game begins. Save Game As always asks.
TEST_F(GameFileTest, SaveGameAsksOnlyTheFirstTimeAndSaveGameAsAlways) {
    QStandardPaths::setTestModeEnabled(true);
    SetUpPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    WriteFile("opened.pgn", "1. d4 d5 *\n");
    enum class First { Nothing, Open, NewGame };
    const struct {
        const char* Step;
        First Before;
        const char* Move;
        const char* Command;
        bool Asks;
        const char* Written;
    } steps[] = {{"first save", First::Nothing, "e2e3", "SaveGame1", true, "first.pgn"},
                 {"again", First::Nothing, "e7e6", "SaveGame1", false, "first.pgn"},
                 {"save as", First::Nothing, "a2a3", "SaveGameAs1", true, "second.pgn"},
                 {"after save as", First::Nothing, "a7a6", "SaveGame1", false, "second.pgn"},
                 {"after opening", First::Open, "g1f3", "SaveGame1", false, "opened.pgn"},
                 {"after a new game", First::NewGame, "b2b3", "SaveGame1", true, "third.pgn"}};
    for (const auto& step : steps) {
        if (step.Before == First::Open) {
            ASSERT_TRUE(Window.OpenGameFile(PathOf("opened.pgn")));
        }
        if (step.Before == First::NewGame)
            Item("NewGame1").trigger();
        Board().SetComputerPlaysWhite(false);
        Board().SetComputerPlaysBlack(false);
        Play({step.Move});
        SaveDialogUser user(PathOf(step.Written), QMessageBox::Yes);
        Item(step.Command).trigger();
        EXPECT_EQ(user.Asked(), step.Asks) << step.Step;
        QString problem;
        const auto saved = ReadFirstGame(PathOf(step.Written), problem);
        ASSERT_TRUE(saved) << step.Step;
        EXPECT_EQ(saved->Position(), Board().Position()) << step.Step;
    }
}

} // namespace

// A saved game names its opening in the ECO and Opening tags, unless its file named one itself.
TEST_F(GameFileTest, ASavedGameNamesItsOpeningWhereItsTagsNameNone) {
    struct Case {
        const char* Name;
        QByteArray Opened; // the file opened first, or none
        const char* Tags;
    } cases[] = {
        {"played.pgn", {}, "[Result \"*\"]\n[ECO \"C60\"]\n[Opening \"Ruy Lopez\"]\n\n"},
        {"plain.pgn", "[Event \"Club\"]\n\n1. e4 e5 *\n",
         "[Result \"*\"]\n[ECO \"C60\"]\n[Opening \"Ruy Lopez\"]\n\n"},
        {"named.pgn", "[Event \"Club\"]\n[ECO \"C20\"]\n\n1. e4 e5 *\n", "[ECO \"C20\"]\n\n"},
    };
    for (const Case& c : cases) {
        Item("NewGame1").trigger();
        SetUpPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
        if (c.Opened.isEmpty()) {
            Play({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
        } else {
            WriteFile(c.Name, c.Opened);
            ASSERT_TRUE(Window.OpenGameFile(PathOf(c.Name))) << c.Name;
            Play({"g1f3", "b8c6", "f1b5"});
        }
        ASSERT_TRUE(Window.SaveGameFile(PathOf(c.Name))) << c.Name;
        const QByteArray saved = Contents(c.Name);
        EXPECT_TRUE(saved.contains(c.Tags)) << c.Name << "\n" << saved.toStdString();
        EXPECT_EQ(saved.count("[ECO "), 1) << c.Name;
        EXPECT_EQ(saved.count("[Opening "), c.Opened.contains("ECO") ? 0 : 1) << c.Name;
    }
}
