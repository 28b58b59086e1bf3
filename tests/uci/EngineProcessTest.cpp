#include "ChessBrd/uci/EngineProcess.h"

#include "support/ProcessTable.h"
#include "support/Pump.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Fake engines that are scripts beside the window's tests: one that starts its engine under
// it and leaves a child, as Debian's gnuchessu does, and one that ignores "quit" and SIGTERM.
// Each writes its pids to a file the test names.
class EngineProcessTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { qputenv("FAKE_ENGINE_PIDS", PidsFile().toLocal8Bit()); }
    void TearDown() override { qunsetenv("FAKE_ENGINE_PIDS"); }
    QString PidsFile() const { return Folder.filePath("pids"); }
    std::vector<pid_t> Pids() const { return PidsInFile(PidsFile().toStdString()); }

    QTemporaryDir Folder;
};

// The engine and all it started run in a group of their own, and the group ends with the
// engine: nothing of it is left.
TEST_P(EngineProcessTest, EndingTheEngineLeavesNoProcessOfItsGroup) {
    TEngineProcess engine(QString(FAKE_ENGINES "/") + GetParam(), {});
    QStringList read;
    engine.LineRead = [&](const QString& line) { read << line.trimmed(); };
    engine.Start();
    engine.Send("uci");
    ASSERT_TRUE(PumpUntil([&] { return read.contains("uciok"); }, 10000));
    const std::vector<pid_t> pids = Pids();
    ASSERT_FALSE(pids.empty());
    const pid_t group = StateOf(pids.front()).Group;
    ASSERT_GT(group, 0);
    EXPECT_NE(group, getpgrp());
    EXPECT_GE(LiveMembersOf(group), int(pids.size()));

    engine.End();
    EXPECT_TRUE(PumpUntil([&] { return LiveMembersOf(group) == 0; }, 2000));
    for (const pid_t pid : pids)
        EXPECT_FALSE(StateOf(pid).Alive) << pid;
}

INSTANTIATE_TEST_SUITE_P(
    EachScript, EngineProcessTest, testing::Values("leaves_child.sh", "ignores_quit.py"),
    [](const auto& info) {
        return QString(info.param).section('.', 0, 0).remove('_').toStdString();
    });

// The program running is never started as an engine, however it is named: it would start its
// own engine in turn.
TEST(EngineProcessSelfTest, TheProgramItselfIsRefusedByAnyName) {
    const QString self = QCoreApplication::applicationFilePath();
    const QTemporaryDir folder;
    const QString link = folder.filePath("engine");
    ASSERT_TRUE(QFile::link(self, link));
    EXPECT_TRUE(TEngineProcess::WouldStartItself(self));
    EXPECT_TRUE(TEngineProcess::WouldStartItself(link));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());
    EXPECT_TRUE(TEngineProcess::WouldStartItself("engine"));
    qputenv("PATH", path);
    EXPECT_FALSE(TEngineProcess::WouldStartItself("sh"));
    EXPECT_FALSE(TEngineProcess::WouldStartItself(folder.filePath("none")));
    // A Kortalo started as an engine by a script of another name starts no engine either.
    const QProcessEnvironment engines = TEngineProcess::EngineEnvironment();
    ASSERT_TRUE(engines.contains("KORTALO_ENGINE_OF"));
    qputenv("KORTALO_ENGINE_OF", engines.value("KORTALO_ENGINE_OF").toLocal8Bit());
    EXPECT_TRUE(TEngineProcess::WouldStartItself("sh"));
    qunsetenv("KORTALO_ENGINE_OF");

    TEngineProcess engine(link, {});
    QString problem;
    engine.Broke = [&](const QString& what) { problem = what; };
    engine.Start();
    EXPECT_EQ(problem, "");
    ASSERT_TRUE(PumpUntil([&] { return !problem.isEmpty(); }, 2000));
    EXPECT_EQ(problem, "it is Kortalo itself");
}

// Debian's engines may start one another by name from /usr/games (gnuchessu starts gnuchess),
// which a desktop's search path often lacks.
TEST(EngineProcessEnvironmentTest, TheSearchPathReachesDebiansGames) {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/usr/bin:/bin");
    EXPECT_EQ(TEngineProcess::EngineEnvironment().value("PATH"), "/usr/bin:/bin:/usr/games");
    qputenv("PATH", "/usr/games:/usr/bin");
    EXPECT_EQ(TEngineProcess::EngineEnvironment().value("PATH"), "/usr/games:/usr/bin");
    qputenv("PATH", path);
}

} // namespace
