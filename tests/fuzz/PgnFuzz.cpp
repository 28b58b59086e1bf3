// Reads the bytes as a PGN file and checks that every game the reader accepts is written and read
// back to the same moves, the same position and the same result, and written as a game that was
// read, to the same tags and main-line annotations.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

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
    std::size_t next = 0;
    for (const PgnTag& tag : written.Tags)
        if (next < read.Tags.size() && tag.Name == read.Tags[next].Name &&
            (tag.Value == read.Tags[next].Value || tag.Name == "Result"))
            ++next;
    return next == read.Tags.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const PgnGameText& game : SplitPgnGames(text)) {
        Check(game.Error || !game.Moves.empty() || !game.Tags.empty() || !game.Result.empty(),
              "a game without any content");
        Check(game.Begin < game.End && game.End <= text.size(), "a game's bytes lie in the text");
        PgnSyntaxError error;
        const std::optional<TChessGame> replayed = ReplayPgnGame(game, error);
        if (!replayed) {
            Check(error.Line >= 1 && !error.Message.empty(), "an error without line or reason");
            continue;
        }
        const std::vector<PgnGameText> again =
            SplitPgnGames(WritePgnGame(*replayed, HeaderOf(game)));
        Check(again.size() == 1, "a written game reads back as one game");
        const std::optional<TChessGame> reread = ReplayPgnGame(again[0], error);
        Check(reread.has_value(), "a written game reads back");
        Check(FenOfGame(*reread) == FenOfGame(*replayed),
              "a written game reaches the same position");
        Check(again[0].Moves.size() == game.Moves.size(), "a written game keeps its moves");
        Check(again[0].Result == PgnResult(*reread), "a written game reads back to its result");
        const std::vector<PgnGameText> kept =
            SplitPgnGames(WritePgnGame(*replayed, KeptGameOf(game, *replayed)));
        Check(kept.size() == 1 && !kept[0].Error, "a game written as read reads back");
        Check(SameAnnotations(game, kept[0]), "a game written as read keeps its annotations");
        Check(KeepsTags(game, kept[0]), "a game written as read keeps its tags");
    }
    return 0;
}
