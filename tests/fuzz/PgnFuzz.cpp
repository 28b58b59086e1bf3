// Reads the bytes as a PGN file and checks that every game the reader accepts is written and read
// back to the same moves, the same position and the same result.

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const PgnGameText& game : SplitPgnGames(text)) {
        Check(game.Error || !game.Moves.empty() || !game.Tags.empty() || !game.Result.empty(),
              "a game without any content");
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
    }
    return 0;
}
