#include "UciEngines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TEntryCase {
    const char* Name;
    TEngineCommand Command;
};

void PrintTo(const TEntryCase& given, std::ostream* out) {
    *out << given.Name;
}

class EngineEntryTest : public testing::TestWithParam<TEntryCase> {};

// An entry keeps the program and its arguments as they were given, spaces and quotes too.
TEST_P(EngineEntryTest, AnEntryGivesBackItsProgramAndArguments) {
    const TEngineCommand& given = GetParam().Command;
    const TEngineCommand read = EngineCommandOf(EngineEntryOf(given));
    EXPECT_EQ(read.Program, given.Program);
    EXPECT_EQ(read.Arguments, given.Arguments);
}

INSTANTIATE_TEST_SUITE_P(
    ByEntry, EngineEntryTest,
    testing::Values(TEntryCase{"ProgramAlone", {"/opt/engines/toga2", {}}},
                    TEntryCase{"WithArgument", {"/opt/engines/gnuchess", {"--uci"}}},
                    TEntryCase{"SpacesAndQuotes",
                               {"/opt/my engines/e", {"--book", "my book.bin", "say \"hi\""}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// An entry kept before engines took arguments is a path, spaces and all; a program named
// without a folder is found along the search path, and then in Debian's /usr/games.
TEST(EngineCommandTest, APathIsTheProgramAndANameIsLookedFor) {
    const QTemporaryDir folder;
    const QString spaced = folder.filePath("my engine");
    QFile file(spaced);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(EngineCommandOf(spaced).Program, spaced);
    EXPECT_EQ(EngineCommandOf(spaced).Arguments, QStringList{});
    EXPECT_EQ(EngineName(spaced), "my engine");
    EXPECT_EQ(EngineName("/opt/engines/gnuchess --uci"), "gnuchess --uci");

    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());
    const TEngineCommand stockfish = EngineCommandOf("stockfish --x");
    qputenv("PATH", path);
    if (!QFileInfo("/usr/games/stockfish").isExecutable())
        GTEST_SKIP() << "Stockfish is not installed";
    EXPECT_EQ(stockfish.Program, "/usr/games/stockfish");
    EXPECT_EQ(stockfish.Arguments, QStringList{"--x"});
}

} // namespace
