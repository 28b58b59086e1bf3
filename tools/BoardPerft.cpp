#include "BoardPerft.h"

#include "ChessBrd/model/Fen.h"

bool SetUpFen(TChessGame& game, const std::string& fen, std::string* error) {
    std::string problem;
    const bool setUp = SetUpGameFromFen(game, fen == "startpos" ? StartFen : fen, problem);
    if (error)
        *error = problem;
    return setUp;
}

std::string BoardFen(const TChessGame& game) {
    return FenOfGame(game);
}

std::vector<BoardMove> BoardLegalMoves(const TChessGame& game) {
    std::vector<BoardMove> moves;
    for (int from = A8; from <= H1; ++from)
        for (int to = A8; to <= H1; ++to)
            if (game.IsLegalByRules(Square(from), Square(to)))
                moves.emplace_back(Square(from), Square(to));
    return moves;
}

std::string MoveName(BoardMove move) {
    return SquareName(move.first) + SquareName(move.second);
}

std::uint64_t BoardPerft(TChessGame& game, int depth) {
    std::vector<BoardMove> moves = BoardLegalMoves(game);
    if (depth <= 1)
        return depth == 1 ? moves.size() : 1;
    std::uint64_t nodes = 0;
    for (BoardMove move : moves) {
        game.MakeMoveByRules(move.first, move.second);
        nodes += BoardPerft(game, depth - 1);
        game.MoveBack();
    }
    return nodes;
}

std::vector<std::pair<std::string, std::uint64_t>> BoardDivide(TChessGame& game, int depth) {
    std::vector<std::pair<std::string, std::uint64_t>> counts;
    for (BoardMove move : BoardLegalMoves(game)) {
        game.MakeMoveByRules(move.first, move.second);
        counts.emplace_back(MoveName(move), BoardPerft(game, depth - 1));
        game.MoveBack();
    }
    return counts;
}
