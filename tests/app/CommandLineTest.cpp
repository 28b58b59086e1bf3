#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program's own answers to its command line, in a home of the test's own. None needs a
// display: the program is given an X display that does not exist, or none at all (no display
// and no platform named), where the toolkit would abort if it were started.
TEST(CommandLineTest, HelpVersionAndAWrongOptionAreAnswered) {
    const struct {
        QStringList Arguments;
        const char* Platform;
        int ExitCode;
        QString Output;
    } rows[] = {
        {{"--help"}, "xcb", 0, "[options] [FILE.pgn]"},
        {{"--version"}, "xcb", 0, "kortalo 1.1\n"},
        {{"--no-such-option"}, "offscreen", 1, "Unknown option 'no-such-option'."},
        {{"--bogus"}, nullptr, 1, "Unknown option 'bogus'."},
        {{"-style", "fusion", "game.pgn", "--bogus"}, nullptr, 1, "Unknown option 'bogus'."},
        {{"-platform", "offscreen", "--display", ":5", "--version"}, nullptr, 0, "kortalo 1.1\n"}};
    const QTemporaryDir home;
    for (const auto& row : rows) {
        const std::string arguments = row.Arguments.join(' ').toStdString();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        if (row.Platform) {
            environment.insert("DISPLAY", ":999");
            environment.insert("QT_QPA_PLATFORM", row.Platform);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(KORTALO_PROGRAM, row.Arguments);
        ASSERT_TRUE(program.waitForFinished(10000)) << arguments;
        const QString output = QString::fromLocal8Bit(program.readAllStandardOutput() +
                                                      program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << arguments;
        EXPECT_EQ(program.exitCode(), row.ExitCode) << arguments;
        EXPECT_TRUE(output.contains(row.Output)) << arguments << ": " << output.toStdString();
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
