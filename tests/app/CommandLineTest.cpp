#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program's own answers to its command line, in a home of the test's own. --help and
// --version need no display: the program is given an X display that does not exist.
TEST(CommandLineTest, HelpVersionAndAWrongOptionAreAnswered) {
    const struct {
        QString Argument;
        const char* Platform;
        int ExitCode;
        QString Output;
    } rows[] = {{"--help", "xcb", 0, "[options] [FILE.pgn]"},
                {"--version", "xcb", 0, "kortalo 1.1\n"},
                {"--no-such-option", "offscreen", 1, "Unknown option 'no-such-option'."}};
    const QTemporaryDir home;
    for (const auto& row : rows) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("DISPLAY", ":999");
        environment.insert("QT_QPA_PLATFORM", row.Platform);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(KORTALO_PROGRAM, {row.Argument});
        ASSERT_TRUE(program.waitForFinished(10000)) << row.Argument.toStdString();
        const QString output = QString::fromLocal8Bit(program.readAllStandardOutput() +
                                                      program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << row.Argument.toStdString();
        EXPECT_EQ(program.exitCode(), row.ExitCode) << row.Argument.toStdString();
        EXPECT_TRUE(output.contains(row.Output)) << output.toStdString();
    }
}

// Started as another Kortalo's engine, by a script of another name, the program ends at once:
// it opens no window and starts no engine of its own.
TEST(CommandLineTest, StartedAsAnotherKortalosEngineItEndsAtOnce) {
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("DISPLAY", ":999");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("KORTALO_ENGINE_OF", "1");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(KORTALO_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("started as a chess engine"));
}
