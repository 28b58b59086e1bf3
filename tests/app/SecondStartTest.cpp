#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Starts of the real program with one home of the test's own. What a window opened shows in
// the game it keeps.
class SecondStartTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(Home.filePath(".config/kortalo")));
        WriteFile(Home.filePath(".config/kortalo/kortalo.conf"), "[Start]\nAboutShown=true\n");
        WriteFile(Home.filePath("open.pgn"), "1. e4 e5 2. Nf3 *\n");
        WriteFile(Home.filePath("open again.pgn"), "1. d4 d5 2. c4 *\n");
    }
    void TearDown() override {
        for (QProcess* program : {&First, &Later}) {
            program->kill();
            program->waitForFinished(5000);
        }
    }
    static void WriteFile(const QString& path, const QByteArray& contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    void Start(QProcess& program, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", Home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        for (const char* variable :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            environment.remove(variable);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(KORTALO_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForStarted(5000));
    }
    QByteArray Kept() const {
        QFile file(Home.filePath(".local/share/kortalo/unfinished-game.pgn"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Waits until the kept game holds these moves.
    bool AwaitKept(const char* moves) const {
        QElapsedTimer clock;
        clock.start();
        while (!Kept().contains(moves) && clock.elapsed() < 15000)
            QThread::msleep(50);
        return Kept().contains(moves);
    }
    // A later start that must hand over and end.
    void HandOver(const QStringList& arguments) {
        Start(Later, arguments);
        ASSERT_TRUE(Later.waitForFinished(10000)) << "a second window runs";
        EXPECT_EQ(Later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Later.exitCode(), 0);
    }

    QTemporaryDir Home;
    QProcess First;
    QProcess Later;
};

} // namespace

// A later start ends at once, and the running window opens the file it named; one that names
// none changes nothing. Once the first window is gone, even killed, the next start is a window
// of its own again.
TEST_F(SecondStartTest, ALaterStartHandsItsFileToTheRunningWindowAndEnds) {
    Start(First, {Home.filePath("open.pgn")});
    ASSERT_TRUE(AwaitKept("2. Nf3")) << Kept().toStdString();

    HandOver({Home.filePath("open again.pgn")});
    EXPECT_TRUE(AwaitKept("2. c4")) << Kept().toStdString();
    HandOver({});
    EXPECT_EQ(First.state(), QProcess::Running);

    First.kill();
    ASSERT_TRUE(First.waitForFinished(5000));
    Start(Later, {Home.filePath("open.pgn")});
    EXPECT_TRUE(AwaitKept("2. Nf3")) << Kept().toStdString();
    EXPECT_EQ(Later.state(), QProcess::Running);
}
