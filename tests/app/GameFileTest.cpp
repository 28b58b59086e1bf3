#include "AppFixture.h"
#include "ModalCloser.h"
#include "support/Pump.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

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

} // namespace
