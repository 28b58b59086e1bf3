// The engine's speed: perft with its generator and make/unmake, and the bench suite's searches.

#include "ChessBrd/engine/BenchSuite.h"
#include "ChessBrd/engine/ChessEngine.h"
#include "ChessBrd/engine/EngineNotation.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr std::uint64_t StartPerft6 = 119060324;

void EnginePerftStart6(benchmark::State& state) {
    auto engine = std::make_unique<TChessEngine>();
    engine->LoadPosition(*EnginePositionFromFen("startpos"));
    std::uint64_t leaves = 0;
    for (auto _ : state)
        leaves = engine->Perft(6);
    if (leaves != StartPerft6)
        state.SkipWithError("perft 6 of the start position is not 119060324");
    state.counters["leaves/s"] =
        benchmark::Counter(double(leaves), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EnginePerftStart6)->Unit(benchmark::kSecond)->Iterations(1);

// The node total is the search's signature; the rate is the engine's nodes per second.
void EngineBenchSuite(benchmark::State& state) {
    auto engine = std::make_unique<TChessEngine>();
    std::vector<EnginePosition> positions;
    for (const char* fen : BenchPositions())
        positions.push_back(*EnginePositionFromFen(fen));
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = 0;
        for (const EnginePosition& position : positions) {
            engine->ChooseMove(position, BenchDepth);
            nodes += engine->Nodes();
        }
    }
    state.counters["nodes"] = double(nodes);
    state.counters["nodes/s"] =
        benchmark::Counter(double(nodes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EngineBenchSuite)->Unit(benchmark::kSecond)->Iterations(1);

// One depth-6 search per position of the suite, the time a "Very Difficult" move takes.
void EngineSearchDepth6(benchmark::State& state) {
    auto engine = std::make_unique<TChessEngine>();
    const EnginePosition position =
        *EnginePositionFromFen(BenchPositions()[std::size_t(state.range(0))]);
    for (auto _ : state)
        engine->ChooseMove(position, BenchDepth);
    state.counters["nodes"] = double(engine->Nodes());
}
BENCHMARK(EngineSearchDepth6)
    ->DenseRange(0, int(BenchPositions().size()) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
