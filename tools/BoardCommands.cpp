/*
 * Runs the board-divide command: checks the two arguments, sets up a game from the FEN, prints the
 * count below each root move and then their sum.
 */
#include "BoardPerft.h"
#include "ChessBrd/model/Fen.h"
#include "Commands.h"

#include <cstdio>
#include <string>

namespace {

// stoi stops at the first character that is no digit, so "3x" is caught by comparing the used
// length; text without a number, or one too large for int, throws and is refused too.
bool ParseDepth(const std::string& text, int& depth) {
    try {
        std::size_t used = 0;
        depth = std::stoi(text, &used);
        return used == text.size() && depth >= 1;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int RunBoardDivide(const Arguments& arguments) {
    int depth = 0;
    if (arguments.size() != 2 || !ParseDepth(arguments[1], depth)) {
        std::fputs("usage: kortalo-tool board-divide FEN DEPTH\n", stderr);
        return 2;
    }
    TChessGame game;
    std::string problem;
    const std::string& fen = arguments[0];
    if (!SetUpGameFromFen(game, fen == "startpos" ? StartFen : fen, problem)) {
        // Shows the argument as typed, with the reason that SetUpGameFromFen gave.
        std::fprintf(stderr, "not a FEN position: %s: %s\n", arguments[0].c_str(), problem.c_str());
        return 2;
    }
    std::uint64_t total = 0;
    for (const auto& [move, nodes] : BoardDivide(game, depth)) {
        std::printf("%s: %llu\n", move.c_str(), static_cast<unsigned long long>(nodes));
        total += nodes;
    }
    std::printf("\nNodes searched: %llu\n", static_cast<unsigned long long>(total));
    return 0;
}
