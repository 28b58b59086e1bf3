// The board's own rules: the cost of judging every square pair (what a drag and the board-rule
// perft pay per position) and of the mate and stalemate test when no move exists, on the game
// alone; and of one move made and taken back, by the game alone and by the board with its
// drawing.

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"
#include "support/FenSetUp.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BoardJudgesEverySquarePair(benchmark::State& state) {
    const TChessGame game =
        GameFromFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    for (auto _ : state) {
        int legal = 0;
        for (int from = A8; from <= H1; ++from)
            for (int to = A8; to <= H1; ++to)
                legal += game.IsLegalMove(Square(from), Square(to));
        benchmark::DoNotOptimize(legal);
    }
}
BENCHMARK(BM_BoardJudgesEverySquarePair);

void BM_BoardHasNoLegalMove(benchmark::State& state) {
    const TChessGame game = GameFromFen("k7/8/1Q6/8/8/8/8/4K3 b - -");
    for (auto _ : state)
        benchmark::DoNotOptimize(game.HasLegalMove());
}
BENCHMARK(BM_BoardHasNoLegalMove);

void BM_GameMakesAndTakesBackAMove(benchmark::State& state) {
    TChessGame game;
    for (auto _ : state) {
        game.MakeMove(E2, E4);
        game.MoveBack();
    }
}
BENCHMARK(BM_GameMakesAndTakesBackAMove);

void BM_BoardMakesAndTakesBackAMove(benchmark::State& state) {
    TChessBrd board;
    board.SetAnimateMoves(false);
    for (auto _ : state) {
        board.Arbiter().MakeMove(Move{E2, E4});
        board.Arbiter().MoveBack();
    }
}
BENCHMARK(BM_BoardMakesAndTakesBackAMove);

} // namespace
