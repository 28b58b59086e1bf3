// The index of a file against the whole-file reader: the same games with the same tags and the
// same errors at the same lines, however small the blocks it reads in; and the inputs that must
// be refused or reported rather than read.

#include "ChessBrd/pgn/PgnIndex.h"

#include "pgn/PgnTesting.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

// Opened in binary so the string holds the file's bytes unchanged, carriage returns included. The
// Begin and End offsets found in it can then be compared with the offsets the index finds in the
// file itself.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stream is a temporary, closed at the end of its statement, so the bytes are in the file
// before the path is returned. The name is fixed: a second call with the same folder replaces the
// first file.
std::string WriteFile(const std::filesystem::path& folder, const std::string& text) {
    const std::string path = (folder / "games.pgn").string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The size check must be fatal, since the loop indexes both lists by the length of one. An ASSERT
// leaves only this helper, so the caller goes on with its remaining checks.
void ExpectSameTags(const std::vector<PgnTag>& indexed, const std::vector<PgnTag>& read) {
    ASSERT_EQ(indexed.size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(indexed[i].Name, read[i].Name);
        EXPECT_EQ(indexed[i].Value, read[i].Value);
        EXPECT_EQ(indexed[i].Line, read[i].Line);
    }
}

// Two games without an error count as the same. Once has_value agrees, testing a alone is enough
// to dereference both.
void ExpectSameError(const std::optional<PgnSyntaxError>& a,
                     const std::optional<PgnSyntaxError>& b) {
    ASSERT_EQ(a.has_value(), b.has_value());
    if (a) {
        EXPECT_EQ(a->Line, b->Line);
        EXPECT_EQ(a->Message, b->Message);
    }
}

// FirstLine, Begin and End are compared as they stand, so a game read alone must still count its
// lines and bytes from the start of the file and not from its own first byte.
void ExpectSameGame(const PgnGameText& again, const PgnGameText& read) {
    EXPECT_EQ(again.FirstLine, read.FirstLine);
    EXPECT_EQ(again.Begin, read.Begin);
    EXPECT_EQ(again.End, read.End);
    ExpectSameTags(again.Tags, read.Tags);
    EXPECT_EQ(again.Comments, read.Comments);
    EXPECT_EQ(again.Result, read.Result);
    ExpectSameError(again.Error, read.Error);
    ASSERT_EQ(again.Moves.size(), read.Moves.size());
    for (std::size_t ply = 0; ply < read.Moves.size(); ++ply) {
        EXPECT_EQ(again.Moves[ply].San, read.Moves[ply].San);
        EXPECT_EQ(again.Moves[ply].Line, read.Moves[ply].Line);
        EXPECT_EQ(again.Moves[ply].Nags, read.Moves[ply].Nags);
        EXPECT_EQ(again.Moves[ply].Comments, read.Moves[ply].Comments);
    }
}

// The index built in blocks of the size, and each game read again from it, against the
// whole-file reader's games of the same text.
void ExpectIndexReadsAsTheWholeFile(const std::string& path, std::size_t blockSize) {
    SCOPED_TRACE("blocks of " + std::to_string(blockSize));
    // The whole-file reader's answer is the expected one throughout; nothing about the games is
    // written down by hand.
    const std::vector<PgnGameText> read = SplitPgnGames(Contents(path));
    TPgnIndex index(blockSize);
    std::string error;
    ASSERT_TRUE(index.Build(path, error)) << error;
    ASSERT_EQ(index.Games().size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        // An entry holds a game's place, tags, result and error, but of the moves only their
        // number, so Plies is compared here and the moves are left to ReadGame below.
        const PgnIndexEntry& entry = index.Games()[i];
        EXPECT_EQ(entry.FirstLine, read[i].FirstLine);
        EXPECT_EQ(entry.Begin, read[i].Begin);
        EXPECT_EQ(entry.End, read[i].End);
        EXPECT_EQ(entry.Plies, read[i].Moves.size());
        EXPECT_EQ(entry.Result, read[i].Result);
        ExpectSameTags(entry.Tags, read[i].Tags);
        ExpectSameError(entry.Error, read[i].Error);
        // ReadGame counts games from zero, while the trace above prints them from one. It needs
        // the Build before it and the file still unchanged.
        const std::optional<PgnGameText> again = index.ReadGame(i, error);
        ASSERT_TRUE(again) << error;
        ExpectSameGame(*again, read[i]);
    }
}

// Texts whose games the reader splits by its rules alone: games without tags, line ends of
// every kind, a byte-order mark, comments that run over lines or never close, variations before
// a game, errors that skip to the next tag line.
const char* const SplitTexts[] = {
    "[Event \"a\"]\n[White \"W\"]\n\n1. e4 e5 2. Nf3 {a comment\nover lines} Nc6 1-0\n\n"
    "[Event \"b\"]\n\n1. d4 d5 (1... Nf6 2. c4) 2. c4 $1 * \n",
    "1. e4 e5 *\n\n1. d4 d5 *\n\n2. c4 *\n",
    "\xEF\xBB\xBF[Event \"bom\"]\r\n\r\n1. e4 e5 1/2-1/2\r\n\r\n[Event \"crlf\"]\r\n\r\n1. d4 "
    "*\r\n",
    "[Event \"cr\"]\r\r1. e4 *\r\r[Event \"cr2\"]\r\r1. c4 *\r",
    "[Event \"first\"]\n\n1. c4 *\n\n( 1. e4 ) 2. d4 d5 *\n\n[Event \"after\"]\n\n1. e4 *\n",
    "[Event \"open\"]\n\n1. e4 { never closed\n\n[Event \"next\"]\n\n1. d4 *\n",
    "[Event \"bad\"]\n\n1. e4 ) e5 *\n[Event \"good\"]\n\n1. e4 e5 *\n",
    "[Event \"mid\"]\n\n1. e4 1-0 e5\n\n[Event \"x\" \n[Event \"y\"]\n\n1. Qh5 *\n",
    "% an escape line\n[Event \"e\"]\n\n1. e4 ; to the line's end\ne5 2. exd6 e.p. *\n",
    "[Event \"v\"]\n\n1. e4 (1. d4 1-0\n\n[Event \"tag in a variation\"]\n\n1. d4 *\n",
    "{before any game}\n\n1. e4 e5 2. Ke2 Ke7 3. Ke1 Ke8 4. Ke2 Ke7 *",
};

TEST(PgnIndex, ReadsTheGamesAsTheWholeFileReaderInBlocksOfAnySize) {
    const std::filesystem::path folder = TemporaryFolder();
    std::vector<std::string> paths = {AnnotatedPgn()};
    for (std::size_t i = 0; i < std::size(SplitTexts); ++i) {
        // Each text gets a file name of its own, because all the files are written first and read
        // only in the loop below.
        const std::filesystem::path file = folder / ("split" + std::to_string(i) + ".pgn");
        std::ofstream(file, std::ios::binary) << SplitTexts[i];
        paths.push_back(file.string());
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // Blocks of 1 byte ask for a boundary after every byte, so also inside a tag, a CR LF pair
        // or the three-byte mark. Sizes 7 and 100 put the boundaries at other places in the same
        // texts.
        for (std::size_t blockSize :
             {std::size_t(1), std::size_t(7), std::size_t(100), TPgnIndex::DefaultBlockSize})
            ExpectIndexReadsAsTheWholeFile(path, blockSize);
    }
}

// Both stamps are taken from the same untouched file, once by the index in 64-byte blocks and once
// by the reader that takes it whole. They must be equal, so that a stamp from either can be
// compared with one from the other.
TEST(PgnIndex, KeepsTheFileStampOfTheWholeFileReader) {
    std::string error;
    TPgnIndex index(64);
    ASSERT_TRUE(index.Build(AnnotatedPgn(), error)) << error;
    const std::optional<PgnFileGames> whole = ReadPgnFileGames(AnnotatedPgn(), error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(index.Stamp(), whole->Stamp);
}

// A game of 100 000 moves of each side: the blocks grow to hold it.
TEST(PgnIndex, ReadsAGameLargerThanItsBlocks) {
    std::string text = "[Event \"long\"]\n\n";
    // Odd moves bring the king's knights out and even moves take them home, so the sequence can be
    // repeated for any length. Move 100000 is even, which makes Ng8 the last move, and two plies a
    // move give 200000.
    for (int move = 1; move <= 100000; ++move)
        text += std::to_string(move) + (move % 2 ? ". Nf3 Nf6 " : ". Ng1 Ng8\n");
    text += "*\n";
    const std::string path = WriteFile(TemporaryFolder(), text);
    // The text is over a million bytes and holds a single game, so no block of 4096 bytes comes
    // near to holding it.
    TPgnIndex index(4096);
    std::string error;
    ASSERT_TRUE(index.Build(path, error)) << error;
    ASSERT_EQ(index.Games().size(), 1u);
    EXPECT_EQ(index.Games()[0].Plies, 200000u);
    const std::optional<PgnGameText> game = index.ReadGame(0, error);
    ASSERT_TRUE(game) << error;
    EXPECT_EQ(game->Moves.size(), 200000u);
    EXPECT_EQ(game->Moves.back().San, "Ng8");
}

// Text is a std::string and not a C string because some inputs contain NUL bytes, which would end
// a C string early.
struct TBadInput {
    const char* Name;
    std::string Text;
    const char* Reason; // part of the message
};

TEST(PgnIndex, RefusesWhatIsNoPgnTextWithTheReason) {
    // The binary text passes its length, 16, since the constructor without one would stop at the
    // first NUL. In the second text 40 bytes precede the NUL, and the message counts from one,
    // hence byte 41. With blocks of 16 bytes it lies in the third, so the position must be counted
    // over the whole file and not within a block.
    const TBadInput inputs[] = {
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a PGN text"},
        {"a NUL",
         "[Event \"a\"]\n\n1. e4 *\n\n[Event \"b\"]\n\n1. d4" + std::string(1, '\0') + " *\n",
         "control character at byte 41"},
        {"nothing", "", "holds no game"},
        {"white space alone", "  \n\n\t\n", "holds no game"},
    };
    for (const TBadInput& input : inputs) {
        SCOPED_TRACE(input.Name);
        const std::string path = WriteFile(TemporaryFolder(), input.Text);
        TPgnIndex index(16);
        std::string error;
        EXPECT_FALSE(index.Build(path, error));
        EXPECT_NE(error.find(input.Reason), std::string::npos) << error;
    }
}

TEST(PgnIndex, RefusesAFileItCannotReadWithTheReason) {
    const std::filesystem::path folder = TemporaryFolder();
    std::string error;
    // Every attempt uses a fresh index but the same error string, so each Build has to put its own
    // reason there.
    EXPECT_FALSE(TPgnIndex().Build((folder / "missing.pgn").string(), error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    EXPECT_FALSE(TPgnIndex().Build(folder.string(), error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // Permission bits do not stop the superuser, and the last Build would succeed. The skip
    // returns from the test at this point, after the two checks above have run.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads any file";
    const std::string path = WriteFile(folder, "1. e4 *\n");
    // The permissions are taken away only after the file is written. Its text is a good game, so
    // the missing right to read is the one reason left to refuse it.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_FALSE(TPgnIndex().Build(path, error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
}

// A file cut short while it is read is reported: nothing is read past its new end, and the
// games read before stay in the index.
TEST(PgnIndex, ReportsAFileThatShrinksOrChangesWhileItIsRead) {
    std::string text;
    for (int game = 0; game < 200; ++game)
        text += "[Event \"" + std::to_string(game) + "\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n\n";
    const std::string path = WriteFile(TemporaryFolder(), text);
    TPgnIndex index(512);
    std::string error;
    // Build calls this once a game is in the index, so the size is 1 at the first game and the
    // file is cut just once. It holds 7490 bytes at first and 1000 after, more than the first
    // block of 512. Returning true lets Build read on into the missing part.
    const auto cutShort = [&](const PgnGameText&, std::uintmax_t) {
        if (index.Games().size() == 1)
            std::filesystem::resize_file(path, 1000);
        return true;
    };
    EXPECT_FALSE(index.Build(path, error, cutShort));
    EXPECT_NE(error.find("changed while it was being read"), std::string::npos) << error;
    EXPECT_GE(index.Games().size(), 1u);
    EXPECT_LT(index.Games().size(), 200u);

    // The same index can be built again. The 1000 bytes hold 27 whole games, 989 bytes, and then
    // [Event "27" without its bracket. Build still succeeds, because a syntax error belongs to the
    // entry of its game and does not fail the file.
    ASSERT_TRUE(index.Build(path, error)) << error;
    // The new game goes after the others, so the bytes of game 0 are what they were. ReadGame
    // refuses all the same: it checks the file as a whole and not just the part it needs.
    std::ofstream(path, std::ios::app) << "[Event \"more\"]\n\n1. d4 *\n";
    EXPECT_FALSE(index.ReadGame(0, error));
    EXPECT_NE(error.find("has changed since"), std::string::npos) << error;
}

TEST(PgnIndex, ReportsProgressAndStopsWhenAsked) {
    std::string error;
    TPgnIndex index(64);
    std::vector<std::uintmax_t> progress;
    // The answer is true for the first two games and false for the third, when the list has three
    // counts and 3 < 3 fails.
    const auto stopAtThird = [&](const PgnGameText&, std::uintmax_t bytesRead) {
        progress.push_back(bytesRead);
        return progress.size() < 3;
    };
    EXPECT_FALSE(index.Build(AnnotatedPgn(), error, stopAtThird));
    EXPECT_NE(error.find("stopped"), std::string::npos) << error;
    // Exactly three counts show that the callback is not called again after it returns false. The
    // third game is still in the index, since it was added before the call.
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_LT(progress[1], progress[2]);
    EXPECT_EQ(index.Games().size(), 3u);
}

} // namespace
