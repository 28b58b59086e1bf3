// The UCI session's reading of a long game: a position given as 100 000 moves from the start.

#include "ChessBrd/engine/UciSession.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// The knights out and back, a position that repeats but never ends by rule in the session.
std::string PositionAfterKnightMoves(int moves) {
    static constexpr const char* Cycle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    std::string line = "position startpos moves";
    for (int i = 0; i < moves; ++i)
        line += std::string(" ") + Cycle[i % 4];
    return line;
}

void UciPositionOf100000Moves(benchmark::State& state) {
    const std::string line = PositionAfterKnightMoves(100'000);
    std::vector<std::string> answers;
    TUciSession session([&](const std::string& answer) { answers.push_back(answer); });
    for (auto _ : state) {
        answers.clear();
        session.HandleLine(line);
        session.HandleLine("isready");
    }
    if (answers != std::vector<std::string>{"readyok"})
        state.SkipWithError("the position was not taken");
}
BENCHMARK(UciPositionOf100000Moves)->Unit(benchmark::kMillisecond);

} // namespace
