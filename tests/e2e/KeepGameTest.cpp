#include "GameWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

using KeepGameTest = GameWindowTest;

// One session, so one home, for every start: the game closed with Exit, and killed after a
// move, comes back as it stood without the About dialog; a file named on the command line
// shows its own game.
TEST_F(KeepGameTest, AGameComesBackAfterExitAndAfterACrashAndAFileOpensAtStart) {
    Drag("e2", "e4");
    const std::string afterE4 = Moved(Start, "e2", "e4");
    const std::string answered =
        WaitForBoard([&](const std::string& now) { return IsOneMoveOf(false, afterE4, now); },
                     20000, "answered");
    ASSERT_TRUE(IsOneMoveOf(false, afterE4, answered)) << "[" << answered << "]";
    Keys("alt+F4");
    ASSERT_TRUE(Game.waitForFinished(10000));

    ASSERT_EQ(Launch({}, false), answered);
    QThread::msleep(1000);
    EXPECT_FALSE(AboutIsShown()) << "About greeted again";
    Drag("d2", "d4");
    const std::string afterD4 = Moved(answered, "d2", "d4");
    const std::string replied = WaitForBoard(
        [&](const std::string& now) { return IsOneMoveOf(false, afterD4, now); }, 20000, "replied");
    ASSERT_TRUE(IsOneMoveOf(false, afterD4, replied)) << "[" << replied << "]";
    Game.kill();
    ASSERT_TRUE(Game.waitForFinished(5000));

    ASSERT_EQ(Launch({}, false), replied);
    Game.kill();
    ASSERT_TRUE(Game.waitForFinished(5000));

    QTemporaryDir folder;
    QFile file(folder.filePath("italian.pgn"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1. e4 e5 2. Nf3 Nc6 3. Bc4 *\n");
    file.close();
    const std::string italian =
        Moved(Moved(Moved(Moved(Moved(Start, "e2", "e4"), "e7", "e5"), "g1", "f3"), "b8", "c6"),
              "f1", "c4");
    Launch({file.fileName()}, false);
    Turned = true;
    EXPECT_EQ(WaitForBoard([&](const std::string& now) { return now == italian; }, 5000, "opened"),
              italian);
}

} // namespace
