#include "GameWindow.h"
#include "support/ProcessTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <algorithm>

namespace {

// The game starts with another engine in the seat, chosen in its settings: a fake that starts
// its engine under it and leaves a child, as Debian's gnuchessu does. It writes their pids.
class EngineCloseTest : public GameWindowTest {
protected:
    void SetUp() override {
        const QString home = X.Environment().value("HOME");
        {
            QSettings store(home + "/.config/kortalo/kortalo.conf", QSettings::IniFormat);
            store.setValue("Opponent/Program", FAKE_ENGINES "/leaves_child.sh");
            store.setValue("Game/SearchDepth", 3);
        }
        GameEnvironment.insert("FAKE_ENGINE_PIDS", QDir(home).filePath("pids"));
        GameWindowTest::SetUp();
    }
    std::vector<pid_t> EnginePids() {
        return PidsInFile(GameEnvironment.value("FAKE_ENGINE_PIDS").toStdString());
    }
};

bool AnyAlive(const std::vector<pid_t>& pids) {
    return std::ranges::any_of(pids, [](pid_t pid) { return StateOf(pid).Alive; });
}

// The window ends the program at once when it closes; the engine and all it started end first.
TEST_F(EngineCloseTest, ClosingTheWindowLeavesNoEngineProcess) {
    QElapsedTimer clock;
    clock.start();
    while (EnginePids().size() < 2 && clock.elapsed() < 10000)
        QThread::msleep(50);
    const std::vector<pid_t> pids = EnginePids();
    ASSERT_EQ(pids.size(), 2u);
    ASSERT_TRUE(AnyAlive(pids));
    Keys("alt+F4");
    ASSERT_TRUE(Game.waitForFinished(10000)) << "the window did not close";
    EXPECT_EQ(Game.exitCode(), 0);
    clock.restart();
    while (AnyAlive(pids) && clock.elapsed() < 2000)
        QThread::msleep(50);
    for (const pid_t pid : pids)
        EXPECT_FALSE(StateOf(pid).Alive) << pid;
}

} // namespace
