#include "AppFixture.h"
#include "ChessBrd/model/Fen.h"
#include "GameKeeper.h"
#include "ModalCloser.h"
#include "MoveList.h"
#include "support/Pump.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Windows that resume from the settings and the kept game in a folder of the test's own, as
// the program does from the user's folders.
class KeptGameTest : public MainWindowFixture {
protected:
    QString PathOf(const char* name) const { return Folder.filePath(name); }
    QString KeptPath() const { return PathOf("unfinished-game.pgn"); }
    void Resume(TFMain& window, const QString& keptPath) {
        window.Resume(std::make_unique<QSettings>(PathOf("kortalo.conf"), QSettings::IniFormat),
                      std::make_unique<TGameKeeper>(keptPath));
    }
    void Resume(TFMain& window) { Resume(window, KeptPath()); }
    void WriteFile(const QString& path, const QByteArray& contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QByteArray Contents(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The kept game's position on show and whose turn it is, or "none", once the window has
    // kept what it had to.
    std::string Kept() const { return Kept(KeptPath()); }
    static std::string Kept(const QString& path) {
        QCoreApplication::processEvents();
        std::optional<TKeptGame> kept = TGameKeeper(path).Restore();
        if (!kept)
            return "none";
        kept->Game.GoToPly(kept->Shown);
        return kept->Game.Position() + (kept->Game.WhiteToMove() ? " w" : " b");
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

    static TMoveList& MoveListOf(TFMain& window) {
        return *window.findChild<TMoveList*>("MoveList");
    }
    static void ClickRow(TFMain& window, int row) {
        QCoreApplication::processEvents();
        TMoveList& list = MoveListOf(window);
        const QRect item = list.visualRect(list.model()->index(row, 0));
        ASSERT_TRUE(item.isValid()) << row;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
    }
    std::string MessageShown() {
        QCoreApplication::processEvents();
        return Panel("MsgBox").text().toStdString();
    }

    QTemporaryDir Folder;
};

// A folder whose file system can be made to refuse the kept game: a small file system of its
// own filled up, where the test may mount one, else its files write-protected, which the
// writer refuses even for the superuser.
class TRefusingFolder {
public:
    explicit TRefusingFolder(const QString& path) : Path(path) {
        QDir().mkpath(Path);
        Mounted = mount("tmpfs", Path.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~TRefusingFolder() {
        Allow();
        if (Mounted)
            umount2(Path.toLocal8Bit().constData(), MNT_DETACH);
    }
    TRefusingFolder(const TRefusingFolder&) = delete;
    TRefusingFolder& operator=(const TRefusingFolder&) = delete;

    void Refuse() {
        if (!Mounted) {
            for (const QString& name : QDir(Path).entryList(QDir::Files))
                QFile::setPermissions(Path + "/" + name, QFile::ReadOwner);
            return;
        }
        QFile filler(Path + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    void Allow() {
        for (const QString& name : QDir(Path).entryList(QDir::Files))
            QFile::setPermissions(Path + "/" + name, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(Path + "/filler");
    }
    // How the writer's reason begins.
    std::string Reason() const {
        return Mounted ? std::strerror(ENOSPC) : "the file is write-protected";
    }

    QString Path;
    bool Mounted = false;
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

// Looking at an earlier move changes nothing of the game kept: its whole record is kept with
// the position on show, which the next start shows; the computer waits there, as it does while
// an earlier move is on show.
TEST_F(KeptGameTest, LookingBackKeepsTheWholeRecordAndTheNextStartShowsThePositionLookedAt) {
    const struct {
        const char* Name;
        std::function<void(TFMain&)> LookBack;
        Ply Shown;
    } rows[] = {{"Home", [](TFMain& window) { QTest::keyClick(&MoveListOf(window), Qt::Key_Home); },
                 PlyOf(1, true)},
                {"a click on 1. e4", [](TFMain& window) { ClickRow(window, 0); }, PlyOf(1, false)}};
    for (const auto& row : rows) {
        TFMain before;
        Resume(before);
        auto& board = *before.findChild<TChessBrd*>("ChessBrd1");
        board.Arbiter().LeaveBothSidesToUser();
        for (const char* move : {"e2e4", "d7d5", "g1f3", "d5e4"})
            ASSERT_TRUE(
                board.MakeMove(SquareFromName(std::string(move, 2)), SquareFromName(move + 2)));
        const std::string last = Shown(before);
        row.LookBack(before);
        ASSERT_EQ(board.Game().ShownPly(), row.Shown) << row.Name;
        EXPECT_EQ(Kept(), Shown(before)) << row.Name;
        std::optional<TKeptGame> kept = TGameKeeper(KeptPath()).Restore();
        ASSERT_TRUE(kept) << row.Name;
        EXPECT_EQ(kept->Game.LastPly(), PlyOf(3, true)) << row.Name;

        TFMain after;
        Resume(after);
        const auto& resumed = *after.findChild<TChessBrd*>("ChessBrd1");
        EXPECT_EQ(Shown(after), Shown(before)) << row.Name;
        PumpFor(300);
        EXPECT_EQ(resumed.Game().LastPly(), PlyOf(3, true)) << row.Name << ": no move replaced";
        QTest::keyClick(&MoveListOf(after), Qt::Key_End);
        EXPECT_EQ(Shown(after), last) << row.Name;
    }
}

// An opened game comes back as it was read and played on: its tags, players, comments and NAGs
// stay in the kept game, and Save Game writes to its file without asking.
TEST_F(KeptGameTest, AnOpenedGameComesBackWithWhatItsFileSaidAndItsFile) {
    const QString opened = PathOf("one.pgn");
    WriteFile(opened, "[Event \"Club final\"]\n[Site \"Oslo\"]\n[Date \"2020.01.02\"]\n"
                      "[Round \"3\"]\n[White \"Anna\"]\n[Black \"Bert\"]\n[Result \"*\"]\n"
                      "[Annotator \"Carl\"]\n\n{Before the game} 1. e4 $1 {A good start} e5 "
                      "2. Nf3 *\n");
    WriteFile(PathOf("kortalo.conf"), "[Start]\nAboutShown=true\n");
    const auto playAndAwaitAnswer = [&](TFMain& window, const char* move) {
        auto& board = *window.findChild<TChessBrd*>("ChessBrd1");
        ASSERT_TRUE(
            board.MoveFromDrop(SquareFromName(std::string(move, 2)), SquareFromName(move + 2)));
        ASSERT_TRUE(PumpUntil([&] { return !board.WhiteToMove() && !board.Thinking(); }));
    };
    {
        TFMain before;
        Resume(before);
        before.findChild<QAction*>("VeryEasy1")->trigger();
        ASSERT_TRUE(before.OpenGameFile(opened));
        playAndAwaitAnswer(before, "b8c6");
        ASSERT_NE(Kept(), "none");
    }
    ModalCloser closer;
    TFMain after;
    Resume(after);
    playAndAwaitAnswer(after, "g8f6");
    ASSERT_NE(Kept(), "none");
    for (const QString& path : {KeptPath(), opened}) {
        if (path == opened)
            after.findChild<QAction*>("SaveGame1")->trigger();
        const QByteArray text = Contents(path);
        for (const char* said :
             {"[Event \"Club final\"]", "[White \"Anna\"]", "[Black \"Bert\"]",
              "[Annotator \"Carl\"]", "{Before the game}", "$1", "{A good start}", "Nc6", "Nf6"})
            EXPECT_TRUE(text.contains(said)) << path.toStdString() << ": " << said << "\n"
                                             << text.toStdString();
    }
    EXPECT_EQ(closer.Seen, QStringList()) << "Save Game asked for a file";
    EXPECT_FALSE(Contents(opened).contains("Kortalo")) << "the program's own tags stay its own";
}

// The panel tells once why the game cannot be kept, when the user looks at the board rather
// than while the computer thinks; the changes meanwhile are kept as soon as there is room, and a
// later failure is told again.
TEST_F(KeptGameTest, AGameThatCannotBeKeptIsToldOnceAndKeptAgainWhenItCanBe) {
    TRefusingFolder disk(PathOf("disk"));
    const QString kept = disk.Path + "/unfinished-game.pgn";
    Resume(Window, kept);
    const std::string notice = "Game not kept: " + disk.Reason();
    SetUpPosition(Start);
    Play({"e2e4"});
    EXPECT_NE(Kept(kept), "none");

    disk.Refuse();
    Play({"e7e5"});
    EXPECT_EQ(MessageShown().substr(0, notice.size()), notice);
    Play({"g1f3"});
    EXPECT_EQ(MessageShown(), "") << "told again";
    Play({"b8c6"});
    EXPECT_EQ(MessageShown(), "") << "told again";

    disk.Allow();
    Play({"f1c4", "g8f6"});
    EXPECT_EQ(MessageShown(), "");
    EXPECT_EQ(Kept(kept), Shown(Window));
    EXPECT_EQ(TGameKeeper(kept).Restore()->Game.LastPly(), PlyOf(4, true));

    // Against the computer, the notice waits for its answer and stays until the user moves.
    Item("VeryEasy1").trigger();
    Board().SetComputerPlaysBlack(true);
    disk.Refuse();
    ASSERT_TRUE(Board().MoveFromDrop(SquareFromName("d2"), SquareFromName("d3")));
    ASSERT_TRUE(PumpUntil([&] { return Board().WhiteToMove() && !Board().Thinking(); }));
    EXPECT_EQ(MessageShown().substr(0, notice.size()), notice) << "a new failure";
}
