#include "LongGame.h"

#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/pgn/San.h"
#include "support/FenSetUp.h"

#include <array>
#include <stdexcept>

namespace {

// White's rooks each keep to their own rank (rank 2 from c2 to h2, ranks 3 to 6 whole), Black's
// rook shuttles between a7 and b7. The kings are walled in by their pawns, so no rook ever
// gives check, takes or is blocked. White's rooks step through their files in a reflected Gray
// code: every White move reaches an arrangement of them that never stood before, so no position
// repeats and the game never ends.
constexpr const char* LongGameFen = "7k/r5pp/R7/R7/R7/R7/PPR5/K7 w - - 0 1";

struct TWhiteRook {
    int Rank;
    int FirstFile; // 0 for the a-file
    int FileCount;
    int File = 0; // counted from FirstFile
    int Step = 1;

    Square At(int file) const { return Square((8 - Rank) * 8 + FirstFile + file + 1); }
};

// The next White move of the Gray code: the first rook that can go on in its direction steps
// one file; those before it turn round.
Move NextWhiteMove(std::array<TWhiteRook, 5>& rooks) {
    for (TWhiteRook& rook : rooks) {
        const int file = rook.File + rook.Step;
        if (file >= 0 && file < rook.FileCount) {
            const Move move{rook.At(rook.File), rook.At(file)};
            rook.File = file;
            return move;
        }
        rook.Step = -rook.Step;
    }
    throw std::logic_error("the rooks have no arrangement left");
}

} // namespace

std::string LongGameText(int length) {
    std::array<TWhiteRook, 5> rooks{{{6, 0, 8}, {5, 0, 8}, {4, 0, 8}, {3, 0, 8}, {2, 2, 6}}};
    TChessGame walker = GameFromFen(LongGameFen);
    std::string text = std::string("[SetUp \"1\"]\n[FEN \"") + LongGameFen + "\"]\n\n";
    for (int move = 1; move <= length; ++move) {
        const Move moves[] = {NextWhiteMove(rooks), move % 2 == 1 ? Move{A7, B7} : Move{B7, A7}};
        text += std::to_string(move) + ".";
        for (const Move& played : moves) {
            text += ' ';
            text += MoveToSan(walker, played);
            if (!walker.MakeMoveByRules(played))
                throw std::logic_error("the long game's move is refused");
            // The walker only spells the moves: its record need not grow.
            walker = GameOfPosition(walker);
        }
        text += move % 6 == 0 ? "\n" : " ";
    }
    return text + "*\n";
}

TChessGame ReadGame(const std::string& text) {
    PgnSyntaxError error;
    std::optional<TChessGame> game = ReplayPgnGame(SplitPgnGames(text).front(), error);
    if (!game)
        throw std::runtime_error("the long game does not read: " + error.Message);
    return *game;
}
