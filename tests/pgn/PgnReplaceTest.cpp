// Saving a game back into a file of several replaces that game alone: every other byte of the
// file stays as it was, and a file that changed since it was read is left alone.

#include "ChessBrd/pgn/PgnFile.h"
#include "pgn/PgnTesting.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Reads in binary mode, so that CR LF comes back as two bytes on every platform; a file that
// cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Each call writes into a fresh folder, so rows can share one file name. The stream is a temporary
// that closes at the end of its statement, so the bytes are in the file before the path is
// returned.
std::filesystem::path WriteFile(const std::string& contents) {
    const std::filesystem::path path = TemporaryFolder() / "games.pgn";
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

// Counts games from zero and takes the file's stamp at this moment, so a later write by a test
// makes the source stale. EXPECT_TRUE does not leave the function, hence the check before the
// dereference; a failed read or an index past the end gives an empty source.
PgnGameSource SourceOfGame(const std::filesystem::path& path, std::size_t index) {
    std::string error;
    const std::optional<PgnFileGames> file = ReadPgnFileGames(path.string(), error);
    EXPECT_TRUE(file) << error;
    if (!file || index >= file->Games.size())
        return {};
    const PgnGameText& game = file->Games[index];
    return {path.string(), game.Begin, game.End, file->Stamp};
}

const std::string NewGame = "[Event \"new\"]\n[Result \"*\"]\n\n1. c4 {English} *\n";

struct ThreeGames {
    const char* Name;
    std::string Before; // the file up to the middle game
    std::string Middle;
    std::string After;
    // It has the line ends of its file and no line end after the result, since After begins with
    // one.
    std::string NewMiddle; // the new game as it stands in the file
};

TEST(PgnReplace, ReplacesOneGameOfThreeAndKeepsTheOthersByteForByte) {
    const ThreeGames files[] = {
        {"LF with escapes and comments between games",
         "% from the club's archive\n[Event \"a\"]\n\n1. e4 {x} e5 1-0\n\n{between}\n",
         "[Event \"b\"]\n\n1. d4 d5 (1... Nf6) 2. c4 0-1", "\n\n\n[Event \"c\"]\n1. g3 *",
         "[Event \"new\"]\n[Result \"*\"]\n\n1. c4 {English} *"},
        {"CRLF with a byte-order mark", "\xEF\xBB\xBF[Event \"a\"]\r\n\r\n1. e4 e5 1-0\r\n\r\n",
         "[Event \"b\"]\r\n\r\n1. d4 d5 0-1", "\r\n\r\n[Event \"c\"]\r\n\r\n1. g3 *\r\n",
         "[Event \"new\"]\r\n[Result \"*\"]\r\n\r\n1. c4 {English} *"},
        {"CR, the middle game without tags", "[Event \"a\"]\r\r1. e4 e5 1-0\r\r", "1. d4 d5 0-1",
         "\r\r[Event \"c\"]\r1. g3 *\r", "[Event \"new\"]\r[Result \"*\"]\r\r1. c4 {English} *"},
    };
    for (const ThreeGames& file : files) {
        const std::filesystem::path path = WriteFile(file.Before + file.Middle + file.After);
        PgnGameSource source = SourceOfGame(path, 1);
        std::string error;
        ASSERT_TRUE(ReplaceGameInFile(source, NewGame, error)) << file.Name << ": " << error;
        EXPECT_EQ(Contents(path), file.Before + file.NewMiddle + file.After) << file.Name;
        // The source now names the new game, so that it can be saved again.
        ASSERT_TRUE(ReplaceGameInFile(source, "1. b3 *\n", error)) << file.Name << ": " << error;
        EXPECT_EQ(Contents(path), file.Before + "1. b3 *" + file.After) << file.Name;
    }
}

TEST(PgnReplace, LeavesAFileThatChangedSinceItWasReadAsItIs) {
    const std::string original = "[Event \"a\"]\n\n1. e4 *\n\n[Event \"b\"]\n\n1. d4 *\n";
    const struct {
        const char* Name;
        std::string Now;
    } changes[] = {
        {"a move changed", "[Event \"a\"]\n\n1. e3 *\n\n[Event \"b\"]\n\n1. d4 *\n"},
        {"a game added", original + "\n[Event \"c\"]\n\n1. c4 *\n"},
        {"emptied", ""},
    };
    for (const auto& change : changes) {
        const std::filesystem::path path = WriteFile(original);
        PgnGameSource source = SourceOfGame(path, 1);
        // Rewrites the file after the source was taken. In the first row only e4 becomes e3 in the
        // other game, so the file's length and the bytes of the game to be replaced are the same
        // as before; comparing either alone would let the save through.
        std::ofstream(path, std::ios::binary) << change.Now;
        std::string error;
        EXPECT_FALSE(ReplaceGameInFile(source, NewGame, error)) << change.Name;
        EXPECT_EQ(error, "the file has changed since the game was read from it, so it was left "
                         "as it was; save the game under another name")
            << change.Name;
        EXPECT_EQ(Contents(path), change.Now) << change.Name;
    }
    // The folder is new and nothing is written into it, so the path names no file.
    PgnGameSource missing{(TemporaryFolder() / "gone.pgn").string(), 0, 0, {}};
    std::string error;
    EXPECT_FALSE(ReplaceGameInFile(missing, NewGame, error));
    // Finding the text at position 0 tests for a prefix; what follows it in the message is not
    // compared.
    EXPECT_EQ(error.rfind("cannot read the file: ", 0), 0u) << error;
}

} // namespace
