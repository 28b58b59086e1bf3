// The engine's speed: perft with its generator and make/unmake, and the bench suite's searches.

#include "ChessBrd/engine/BenchSuite.h"
#include "ChessBrd/engine/StandaloneBoard.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct LinkedEngine {
    LinkedEngine() { Board.LinkTo(Engine); }
    TStandaloneBoard Board;
    TChessEngine Engine;
};

constexpr std::uint64_t StartPerft6 = 119060324;

void EnginePerftStart6(benchmark::State& state) {
    auto linked = std::make_unique<LinkedEngine>();
    linked->Board.SetFen("startpos");
    linked->Engine.LoadPosition();
    std::uint64_t leaves = 0;
    for (auto _ : state)
        leaves = linked->Engine.Perft(6);
    if (leaves != StartPerft6)
        state.SkipWithError("perft 6 of the start position is not 119060324");
    state.counters["leaves/s"] =
        benchmark::Counter(double(leaves), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EnginePerftStart6)->Unit(benchmark::kSecond)->Iterations(1);

// The node total is the search's signature; the rate is the engine's nodes per second.
void EngineBenchSuite(benchmark::State& state) {
    auto linked = std::make_unique<LinkedEngine>();
    linked->Board.SearchDepth = BenchDepth;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = 0;
        for (const char* fen : BenchPositions()) {
            linked->Board.SetFen(fen);
            linked->Engine.ChooseMove();
            nodes += linked->Engine.Nodes();
        }
    }
    state.counters["nodes"] = double(nodes);
    state.counters["nodes/s"] =
        benchmark::Counter(double(nodes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EngineBenchSuite)->Unit(benchmark::kSecond)->Iterations(1);

// One depth-6 search per position of the suite, the time a "Very Difficult" move takes.
void EngineSearchDepth6(benchmark::State& state) {
    auto linked = std::make_unique<LinkedEngine>();
    linked->Board.SearchDepth = BenchDepth;
    linked->Board.SetFen(BenchPositions()[std::size_t(state.range(0))]);
    for (auto _ : state)
        linked->Engine.ChooseMove();
    state.counters["nodes"] = double(linked->Engine.Nodes());
}
BENCHMARK(EngineSearchDepth6)
    ->DenseRange(0, int(BenchPositions().size()) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
