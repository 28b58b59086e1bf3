// Reads the bytes as a PGN file and checks that every game the reader accepts is written and read
// back to the same moves, the same position and the same result, and written as a game that was
// read, to the same tags and main-line annotations; and that the file's index, read in small
// blocks, holds the same games, each read again from the file as the whole text read it.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/pgn/PgnIndex.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Aborting, not returning a failure, is what makes the fuzzer stop and keep the input that broke
// the check.
void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Compares the comments before the first move and then each ply's. The size test comes first
// because the loop uses one index for both move lists. Move texts are not compared here.
bool SameAnnotations(const PgnGameText& read, const PgnGameText& written) {
    if (read.Comments != written.Comments || read.Moves.size() != written.Moves.size())
        return false;
    for (std::size_t ply = 0; ply < read.Moves.size(); ++ply)
        if (read.Moves[ply].Nags != written.Moves[ply].Nags ||
            read.Moves[ply].Comments != written.Moves[ply].Comments)
            return false;
    return true;
}

// The tags read come back in their order among those written.
bool KeepsTags(const PgnGameText& read, const PgnGameText& written) {
    // next is the first read tag not yet matched. Written tags that don't match it are passed
    // over, so the writer may add tags but not drop or reorder any: White, Result read and Event,
    // White, Result written takes next from 0 to 1 to 2, the size of the read list. Result is
    // matched by name alone, so its value may change.
    std::size_t next = 0;
    for (const PgnTag& tag : written.Tags)
        if (next < read.Tags.size() && tag.Name == read.Tags[next].Name &&
            (tag.Value == read.Tags[next].Value || tag.Name == "Result"))
            ++next;
    return next == read.Tags.size();
}

// One file for the run, written anew for each input.
const std::string& FuzzFile() {
    // The lambda runs on the first call only, and later calls return the same path. mkstemp writes
    // the name it chose over the X's in pattern, so pattern must be writable and holds the real
    // path afterwards. Only the name is needed, hence the close.
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kortalo-fuzz-pgn-XXXXXX").string();
        const int descriptor = mkstemp(pattern.data());
        Check(descriptor >= 0, "a file for the index");
        close(descriptor);
        return pattern;
    }();
    return path;
}

// Begin, End and the line numbers must agree too, so a game read through the index has to report
// its place in the whole file, not in the block or slice it was read from.
bool SameGame(const PgnGameText& a, const PgnGameText& b) {
    if (a.Begin != b.Begin || a.End != b.End || a.FirstLine != b.FirstLine ||
        a.Result != b.Result || a.Comments != b.Comments || a.Tags.size() != b.Tags.size() ||
        a.Error.has_value() != b.Error.has_value() || a.Moves.size() != b.Moves.size())
        return false;
    // Both games have an error or neither has, as tested above, so b.Error can be dereferenced
    // whenever a.Error is set.
    if (a.Error && (a.Error->Line != b.Error->Line || a.Error->Message != b.Error->Message))
        return false;
    for (std::size_t i = 0; i < a.Tags.size(); ++i)
        if (a.Tags[i].Name != b.Tags[i].Name || a.Tags[i].Value != b.Tags[i].Value ||
            a.Tags[i].Line != b.Tags[i].Line)
            return false;
    for (std::size_t ply = 0; ply < a.Moves.size(); ++ply)
        if (a.Moves[ply].San != b.Moves[ply].San || a.Moves[ply].Line != b.Moves[ply].Line)
            return false;
    return SameAnnotations(a, b);
}

void CheckIndex(std::string_view text, const std::vector<PgnGameText>& games) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Build opens it. Truncating removes the rest of a longer earlier input, and
    // binary mode keeps the byte offsets equal to those in text.
    std::ofstream(FuzzFile(), std::ios::binary | std::ios::trunc)
        .write(text.data(), std::streamsize(text.size()));
    // The block size runs from 1 to 61 with the length of the input: 122 bytes give 1, 121 give
    // 61. Such small blocks make tags, comments and moves fall across block borders.
    TPgnIndex index(1 + text.size() % 61);
    std::string error;
    const bool built = index.Build(FuzzFile(), error);
    if (FirstControlCharacter(text) != std::string_view::npos) {
        Check(!built && error.find("not a PGN text") != std::string::npos,
              "an index refuses a file with a control character");
        return;
    }
    // A text without games must make Build fail, and the next check then expects an empty list
    // from the failed index.
    Check(built == !games.empty(), "an index is built for a file with games");
    Check(index.Games().size() == games.size(), "an index holds the games of the whole text");
    for (std::size_t i = 0; i < games.size(); ++i) {
        const std::optional<PgnGameText> again = index.ReadGame(i, error);
        Check(again && SameGame(*again, games[i]), "a game read from the index is the game read");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<PgnGameText> games = SplitPgnGames(text);
    CheckIndex(text, games);
    for (const PgnGameText& game : games) {
        Check(game.Error || !game.Moves.empty() || !game.Tags.empty() || !game.Result.empty(),
              "a game without any content");
        Check(game.Begin < game.End && game.End <= text.size(), "a game's bytes lie in the text");
        PgnSyntaxError error;
        // A refused replay is a normal outcome for arbitrary bytes. It only has to name a line,
        // counted from 1, and a reason, and the loop goes on with the next game.
        const std::optional<TChessGame> replayed = ReplayPgnGame(game, error);
        if (!replayed) {
            Check(error.Line >= 1 && !error.Message.empty(), "an error without line or reason");
            continue;
        }
        // The first round trip writes just the header and the replayed moves. The size check has
        // to precede each use of again[0].
        const std::vector<PgnGameText> again =
            SplitPgnGames(WritePgnGame(*replayed, HeaderOf(game)));
        Check(again.size() == 1, "a written game reads back as one game");
        const std::optional<TChessGame> reread = ReplayPgnGame(again[0], error);
        Check(reread.has_value(), "a written game reads back");
        Check(FenOfGame(*reread) == FenOfGame(*replayed),
              "a written game reaches the same position");
        Check(again[0].Moves.size() == game.Moves.size(), "a written game keeps its moves");
        Check(again[0].Result == PgnResult(*reread), "a written game reads back to its result");
        // The second round trip also carries over the annotations and tags of the game as read.
        // Its text is split and compared but not replayed again.
        const std::vector<PgnGameText> kept =
            SplitPgnGames(WritePgnGame(*replayed, KeptGameOf(game, *replayed)));
        Check(kept.size() == 1 && !kept[0].Error, "a game written as read reads back");
        Check(SameAnnotations(game, kept[0]), "a game written as read keeps its annotations");
        Check(KeepsTags(game, kept[0]), "a game written as read keeps its tags");
    }
    return 0;
}
