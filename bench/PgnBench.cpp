// Reading and writing a long game: 16 000 moves, about a quarter of a megabyte of PGN, and a
// quarter of that. Both must cost time in proportion to the game's length, so that the window
// opens and saves such a game at once: the longer game takes four times as long, not sixteen.

#include "ChessBrd/pgn/PgnGame.h"
#include "LongGame.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PgnReadsALongGame(benchmark::State& state) {
    const std::string text = LongGameText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadGame(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_PgnReadsALongGame)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_PgnWritesALongGame(benchmark::State& state) {
    const TChessGame game = ReadGame(LongGameText(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(WritePgnGame(game, PgnHeader{}));
}
BENCHMARK(BM_PgnWritesALongGame)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace
