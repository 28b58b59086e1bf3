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
    const std::string answered = PlayAndAwaitTheAnswer(Start, "e2", "e4");
    ASSERT_FALSE(answered.empty());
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
