#include "BoardPerft.h"

#include "ChessBrd/engine/Fen.h"

namespace {

const char StartFen[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

} // namespace

bool SetUpFen(TChessBrd& board, const std::string& fen) {
    std::optional<FenPosition> position = ParseFen(fen == "startpos" ? StartFen : fen);
    if (!position)
        return false;
    // A new game first: the en passant property takes no None.
    board.ResetGame();
    board.SetPosition(position->Placement);
    board.SetWhiteToMove(position->WhiteToMove);
    board.SetCastlingAllowed(position->Castling);
    board.SetEnPassant(position->EnPassant);
    return true;
}

std::string BoardFen(const TChessBrd& board) {
    return ToFen(
        {board.Position(), board.WhiteToMove(), board.CastlingAllowed(), board.EnPassant()});
}

std::vector<BoardMove> BoardLegalMoves(const TChessBrd& board) {
    std::vector<BoardMove> moves;
    for (int from = A8; from <= H1; ++from)
        for (int to = A8; to <= H1; ++to)
            if (board.IsLegalMove(Square(from), Square(to)))
                moves.emplace_back(Square(from), Square(to));
    return moves;
}

std::string MoveName(BoardMove move) {
    return SquareName(move.first) + SquareName(move.second);
}

std::uint64_t BoardPerft(TChessBrd& board, int depth) {
    std::vector<BoardMove> moves = BoardLegalMoves(board);
    if (depth <= 1)
        return depth == 1 ? moves.size() : 1;
    std::uint64_t nodes = 0;
    for (BoardMove move : moves) {
        board.MakeMove(move.first, move.second);
        nodes += BoardPerft(board, depth - 1);
        board.MoveBack();
    }
    return nodes;
}

std::vector<std::pair<std::string, std::uint64_t>> BoardDivide(TChessBrd& board, int depth) {
    std::vector<std::pair<std::string, std::uint64_t>> counts;
    for (BoardMove move : BoardLegalMoves(board)) {
        board.MakeMove(move.first, move.second);
        counts.emplace_back(MoveName(move), BoardPerft(board, depth - 1));
        board.MoveBack();
    }
    return counts;
}
