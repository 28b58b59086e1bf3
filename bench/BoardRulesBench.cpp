// The board's own rules: the cost of judging every square pair (what a drag and the board-rule
// perft pay per position), of the mate and stalemate test when no move exists, and of one move
// made and taken back with its drawing.

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/engine/Fen.h"

#include <benchmark/benchmark.h>

namespace {

void SetUp(TChessBrd& board, const char* fen) {
    FenPosition position = *ParseFen(fen);
    board.SetAnimateMoves(false);
    board.SetPosition(position.Placement);
    board.SetWhiteToMove(position.WhiteToMove);
    board.SetCastlingAllowed(position.Castling);
}

void BM_BoardJudgesEverySquarePair(benchmark::State& state) {
    TChessBrd board;
    SetUp(board, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    for (auto _ : state) {
        int legal = 0;
        for (int from = A8; from <= H1; ++from)
            for (int to = A8; to <= H1; ++to)
                legal += board.IsLegalMove(Square(from), Square(to));
        benchmark::DoNotOptimize(legal);
    }
}
BENCHMARK(BM_BoardJudgesEverySquarePair);

void BM_BoardHasNoLegalMove(benchmark::State& state) {
    TChessBrd board;
    SetUp(board, "k7/8/1Q6/8/8/8/8/4K3 b - -");
    for (auto _ : state)
        benchmark::DoNotOptimize(board.HasLegalMove());
}
BENCHMARK(BM_BoardHasNoLegalMove);

void BM_BoardMakesAndTakesBackAMove(benchmark::State& state) {
    TChessBrd board;
    board.SetAnimateMoves(false);
    for (auto _ : state) {
        board.MakeMove(E2, E4);
        board.MoveBack();
    }
}
BENCHMARK(BM_BoardMakesAndTakesBackAMove);

} // namespace
