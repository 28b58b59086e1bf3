#include "AppFixture.h"
#include "ChessBrd/model/Fen.h"
#include "GameFiles.h"
#include "GameKeeper.h"
#include "ModalCloser.h"
#include "support/Pump.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

// Windows that resume from the settings and the kept game in a folder of the test's own, as
// the program does from the user's folders.
class KeptGameTest : public MainWindowFixture {
protected:
    QString PathOf(const char* name) const { return Folder.filePath(name); }
    QString KeptPath() const { return PathOf("unfinished-game.pgn"); }
    void Resume(TFMain& window) {
        window.Resume(std::make_unique<QSettings>(PathOf("kortalo.conf"), QSettings::IniFormat),
                      std::make_unique<TGameKeeper>(KeptPath()));
    }
    void WriteFile(const QString& path, const QByteArray& contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QByteArray Contents(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The kept game's position and whose turn it is, or "none".
    std::string Kept() const {
        QString problem;
        const auto game = ReadFirstGame(KeptPath(), problem);
        if (!game)
            return "none";
        return game->Position() + (game->WhiteToMove() ? " w" : " b");
    }
    static std::string Shown(TFMain& window) {
        const auto& board = *window.findChild<TChessBrd*>("ChessBrd1");
        return board.Position() + (board.WhiteToMove() ? " w" : " b");
    }
    void ShowAndSettle(TFMain& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::qWait(50);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 3000));
    }
    // Waits until the computer has answered and the user is to move.
    void AwaitUsersTurn(bool userPlaysWhite) {
        ASSERT_TRUE(PumpUntil(
            [&] { return Board().WhiteToMove() == userPlaysWhite && !Board().Thinking(); }));
    }

    QTemporaryDir Folder;
};

const char* const Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

} // namespace

// The next start shows the game where it stood, the user on the same side at the same level.
TEST_F(KeptGameTest, AGameComesBackAsItWasLeftWithTheSideAndTheLevel) {
    const struct {
        bool UserPlaysWhite;
        const char* Level;
        int Depth;
    } rows[] = {{true, "Difficult1", 5}, {false, "VeryEasy1", 1}, {true, "Beginner1", 1}};
    for (const auto& row : rows) {
        TFMain before;
        Resume(before);
        auto& board = *before.findChild<TChessBrd*>("ChessBrd1");
        before.findChild<QAction*>(row.UserPlaysWhite ? "NewGame1" : "NewGameAsBlack1")->trigger();
        if (!row.UserPlaysWhite) {
            ASSERT_TRUE(PumpUntil([&] { return !board.WhiteToMove() && !board.Thinking(); }));
        }
        const std::string move = row.UserPlaysWhite ? "e2e4" : "e7e5";
        ASSERT_TRUE(
            board.MakeMove(SquareFromName(move.substr(0, 2)), SquareFromName(move.substr(2, 2))));
        ASSERT_TRUE(PumpUntil(
            [&] { return board.WhiteToMove() == row.UserPlaysWhite && !board.Thinking(); }));
        before.findChild<QAction*>(row.Level)->trigger();
        ASSERT_EQ(Kept(), Shown(before));

        TFMain after;
        Resume(after);
        EXPECT_EQ(Shown(after), Shown(before));
        const auto& resumed = *after.findChild<TChessBrd*>("ChessBrd1");
        EXPECT_EQ(resumed.LastMove(), board.LastMove());
        EXPECT_EQ(resumed.WhiteOnTop(), !row.UserPlaysWhite);
        EXPECT_EQ(resumed.ComputerPlaysWhite(), !row.UserPlaysWhite);
        EXPECT_EQ(resumed.SearchDepth(), row.Depth);
        EXPECT_EQ(resumed.Beginner(), std::string(row.Level) == "Beginner1");
        EXPECT_TRUE(after.findChild<QAction*>(row.Level)->isChecked());
    }
}

TEST_F(KeptGameTest, TheComputerGoesOnWhenTheKeptGameLeftItToMove) {
    WriteFile(KeptPath(), "1. e4 *\n");
    Resume(Window);
    EXPECT_EQ(Board().Position()[36], 'P') << "e4";
    EXPECT_FALSE(Board().WhiteToMove());
    AwaitUsersTurn(true);
    EXPECT_EQ(Board().LastMove(), 2);
    EXPECT_EQ(Kept(), Shown(Window));
}

TEST_F(KeptGameTest, AKeptFileThatCannotBeReadIsSetAsideAndANewGameStarts) {
    const struct {
        const char* Name;
        QByteArray Contents;
    } rows[] = {{"empty", ""},
                {"an illegal move", "1. e4 e5 2. Ke3 *\n"},
                {"binary", QByteArray("\x00\x01\x02 binary", 10)}};
    for (const auto& row : rows) {
        WriteFile(KeptPath(), row.Contents);
        TFMain window;
        Resume(window);
        EXPECT_EQ(Shown(window), std::string(StartPlacement) + " w") << row.Name;
        EXPECT_FALSE(QFile::exists(KeptPath())) << row.Name;
        EXPECT_EQ(Contents(KeptPath() + ".damaged"), row.Contents) << row.Name;
    }
}

TEST_F(KeptGameTest, EveryChangeIsKeptAndAFinishedOrNewGameLeavesNothing) {
    Resume(Window);
    EXPECT_EQ(Kept(), "none");
    SetUpPosition(Start);
    Play({"f2f3", "e7e5", "g2g4"});
    EXPECT_EQ(Kept(), Shown(Window));
    ASSERT_TRUE(Board().MoveBack());
    EXPECT_EQ(Kept(), Shown(Window)) << "take-back";
    ASSERT_TRUE(Board().MoveForward());
    EXPECT_EQ(Kept(), Shown(Window)) << "replay";
    Play({"d8h4"});
    EXPECT_EQ(Kept(), "none") << "mate";

    Item("NewGame1").trigger();
    Board().SetComputerPlaysBlack(false);
    Play({"d2d4"});
    ASSERT_EQ(Kept(), Shown(Window));
    Item("NewGame1").trigger();
    EXPECT_EQ(Kept(), "none") << "new game";
}

TEST_F(KeptGameTest, AboutGreetsAtTheFirstStartOnly) {
    ModalCloser closer;
    Resume(Window);
    ShowAndSettle(Window);
    EXPECT_EQ(closer.Seen, QStringList{"TFAbout"});
    TFMain again;
    Resume(again);
    ShowAndSettle(again);
    EXPECT_EQ(closer.Seen, QStringList{"TFAbout"});
}

// A file named at start replaces the kept game; one that cannot be opened is reported as Open
// Game reports it, and the kept game stays.
TEST_F(KeptGameTest, AFileGivenAtStartOpensOrIsReportedAndTheKeptGameStays) {
    WriteFile(PathOf("good.pgn"), "1. e4 e5 2. Nf3 *\n");
    WriteFile(PathOf("broken.pgn"), "1. e4 e5 2. Ke3 *\n");
    // Both games stand at move 2: the file's with Black to move, the kept one with White.
    const struct {
        const char* File;
        QStringList Dialogs;
        bool WhiteToMove;
    } rows[] = {{"good.pgn", {}, false},
                {"broken.pgn", {"QMessageBox"}, true},
                {"missing.pgn", {"QMessageBox"}, true}};
    for (const auto& row : rows) {
        WriteFile(KeptPath(), "1. d4 d5 *\n");
        WriteFile(PathOf("kortalo.conf"), "[Start]\nAboutShown=true\n");
        ModalCloser closer;
        TFMain window;
        Resume(window);
        window.OpenAtStart(PathOf(row.File));
        ShowAndSettle(window);
        EXPECT_EQ(closer.Seen, row.Dialogs) << row.File;
        const auto& board = *window.findChild<TChessBrd*>("ChessBrd1");
        EXPECT_EQ(board.LastMove(), 2) << row.File;
        EXPECT_EQ(board.WhiteToMove(), row.WhiteToMove) << row.File;
    }
}

TEST_F(KeptGameTest, TheWindowComesBackWhereItWasWhereItFitsTheScreens) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QPoint Position;
        bool Fits;
    } rows[] = {{screen.topLeft() + QPoint(7, 9), true},
                {screen.bottomRight() - QPoint(50, 50), false},
                {QPoint(-5000, -5000), false}};
    for (const auto& row : rows) {
        QSettings store(PathOf("kortalo.conf"), QSettings::IniFormat);
        store.setValue("Window/Position", row.Position);
        store.setValue("Window/Size", QSize(600, 560));
        store.setValue("Start/AboutShown", true);
        store.sync();
        TFMain window;
        Resume(window);
        ShowAndSettle(window);
        EXPECT_EQ(window.pos() == row.Position, row.Fits) << row.Position.x();
        EXPECT_EQ(window.size() == QSize(600, 560), row.Fits) << row.Position.x();
    }
}
