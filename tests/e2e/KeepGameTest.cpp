#include "GameWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

using KeepGameTest = GameWindowTest;

// One session, so one home, for every start: the game killed while an earlier position is on
// show comes back at that position with its later moves; closed with Exit, and killed after a
// move, it comes back as it stood without the About dialog; a second start with a file hands it
// to the running window, which asks before it leaves the game there and then shows the file's.
TEST_F(KeepGameTest, AGameComesBackAfterExitAndAfterACrashAndASecondStartOpensItsFileThere) {
    const std::string answered = PlayAndAwaitTheAnswer(Start, "e2", "e4");
    ASSERT_FALSE(answered.empty());
    Keys("Home");
    ASSERT_EQ(WaitForBoard([&](const std::string& now) { return now == Start; }, 5000, "home"),
              Start);
    Game.kill();
    ASSERT_TRUE(Game.waitForFinished(5000));
    ASSERT_EQ(Launch({}, false), Start) << "the position looked at";
    Keys("End");
    ASSERT_EQ(WaitForBoard([&](const std::string& now) { return now == answered; }, 5000, "end"),
              answered)
        << "the moves after it";

    Keys("alt+F4");
    ASSERT_TRUE(Game.waitForFinished(10000));
    ASSERT_EQ(Launch({}, false), answered);
    QThread::msleep(1000);
    EXPECT_FALSE(AboutIsShown()) << "About greeted again";
    const std::string replied = PlayAndAwaitTheAnswer(answered, "d2", "d4");
    ASSERT_FALSE(replied.empty());
    Game.kill();
    ASSERT_TRUE(Game.waitForFinished(5000));
    ASSERT_EQ(Launch({}, false), replied);

    QTemporaryDir folder;
    QFile file(folder.filePath("italian.pgn"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1. e4 e5 2. Nf3 Nc6 3. Bc4 *\n");
    file.close();
    const std::string italian =
        Moved(Moved(Moved(Moved(Moved(Start, "e2", "e4"), "e7", "e5"), "g1", "f3"), "b8", "c6"),
              "f1", "c4");
    QProcess second;
    ASSERT_TRUE(X.StartGame(second, Settings().Game, GameEnvironment, {file.fileName()}));
    ASSERT_TRUE(second.waitForFinished(10000)) << "a second window runs";
    EXPECT_EQ(second.exitCode(), 0);
    const auto question = X.WaitForWindow("^Unsaved Game$", 5000);
    ASSERT_TRUE(question) << "the running window's game left without a question";
    ASSERT_TRUE(Xdotool({"windowfocus", "--sync", *question}));
    ASSERT_TRUE(Xdotool({"key", "alt+d"}));
    Turned = true;
    EXPECT_EQ(WaitForBoard([&](const std::string& now) { return now == italian; }, 5000, "opened"),
              italian);
    const auto windows = X.Run("xdotool", {"search", "--onlyvisible", "--name", "^Kortalo 1"});
    ASSERT_TRUE(windows);
    EXPECT_EQ(windows->split('\n', Qt::SkipEmptyParts).size(), 1) << windows->toStdString();
}

} // namespace
