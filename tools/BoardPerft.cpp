/*
 * Counts move sequences by playing them on the caller's game and taking each one back, so the game
 * ends in the position it began with.
 */
#include "BoardPerft.h"

#include "ChessBrd/model/Fen.h"

std::string BoardFen(const TChessGame& game) {
    return FenOfGame(game);
}

// Depth 1 returns the size of the move list without playing the moves; depth 0 counts the position
// itself as 1, which gives each root move of a depth 1 divide the count 1.
std::uint64_t BoardPerft(TChessGame& game, int depth) {
    const std::vector<Move> moves = game.LegalMovesByRules();
    if (depth <= 1)
        return depth == 1 ? moves.size() : 1;
    std::uint64_t nodes = 0;
    for (Move move : moves) {
        game.MakeMoveByRules(move);
        nodes += BoardPerft(game, depth - 1);
        game.MoveBack();
    }
    return nodes;
}

std::vector<std::pair<std::string, std::uint64_t>> BoardDivide(TChessGame& game, int depth) {
    std::vector<std::pair<std::string, std::uint64_t>> counts;
    for (Move move : game.LegalMovesByRules()) {
        game.MakeMoveByRules(move);
        counts.emplace_back(MoveName(move), BoardPerft(game, depth - 1));
        game.MoveBack();
    }
    return counts;
}
