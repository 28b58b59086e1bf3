// The PGN side of kortalo-tool: every game of a file of any size read with the game's reader, its
// last position (with the result once the game has ended) or the reader's complaint, and with
// --write the games again through the writer, with the name of their opening when they give
// none.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/openings/OpeningBook.h"
#include "ChessBrd/openings/OpeningTags.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/pgn/PgnIndex.h"
#include "Commands.h"

#include <cstdio>

namespace {

// After the position of a game that has ended, its result, as the game's writer gives it.
std::string EndOfGame(const TChessGame& game) {
    const std::string result = PgnResult(game);
    return result == "*" ? std::string() : " (" + result + ")";
}

std::string GameWithOpening(const PgnGameText& text, const TChessGame& game) {
    PgnKeptGame kept = KeptGameOf(text, game);
    AddOpeningTags(kept, game, TOpeningBook::Builtin());
    return WritePgnGame(game, kept);
}

} // namespace

int RunPgn(const Arguments& arguments) {
    const bool write = arguments.size() == 2 && arguments[1] == "--write";
    if (arguments.size() != 1 && !write) {
        std::fputs("expected: FILE [--write]\n", stderr);
        return 2;
    }
    int number = 0;
    int failures = 0;
    // Each game is replayed as the file's reading reaches it, so that a file of any size takes
    // the memory of one game and its index.
    const auto replay = [&](const PgnGameText& text, std::uintmax_t) {
        ++number;
        PgnSyntaxError error;
        const std::optional<TChessGame> game = ReplayPgnGame(text, error);
        if (!game) {
            std::printf("game %d: error at line %d: %s\n", number, error.Line,
                        error.Message.c_str());
            ++failures;
        } else if (write) {
            std::printf("%s", GameWithOpening(text, *game).c_str());
        } else {
            std::printf("game %d: %s%s\n", number, FenOfGame(*game).c_str(),
                        EndOfGame(*game).c_str());
        }
        return true;
    };
    std::string problem;
    if (TPgnIndex index; !index.Build(arguments[0], problem, replay)) {
        std::fprintf(stderr, "%s: %s\n", arguments[0].c_str(), problem.c_str());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
