// The opening's name: a position looked up in the built-in table, a game's opening found by
// going back from its last position (a short game and one of 300 moves, whose every position
// is looked up), and what building the table from the opening list costs, as the build does.

#include "ChessBrd/openings/OpeningBook.h"
#include "ChessBrd/openings/OpeningLine.h"
#include "ChessBrd/pgn/San.h"
#include "LongGame.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>

namespace {

const char Najdorf[] = "1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 6. Be3";

std::vector<OpeningLine> OpeningList() {
    std::vector<OpeningLine> lines;
    for (char volume : std::string("abcde")) {
        std::ifstream file(std::string(KORTALO_OPENINGS_DATA) + "/" + volume + ".tsv");
        std::ostringstream text;
        text << file.rdbuf();
        std::string error;
        const auto read = ReadOpeningLines(text.str(), error);
        lines.insert(lines.end(), read->begin(), read->end());
    }
    return lines;
}

void BM_OpeningNameOfAPosition(benchmark::State& state) {
    std::string error;
    const FenPosition named = *PositionAfterMoves(Najdorf, error);
    const FenPosition unnamed = *PositionAfterMoves("1. a3 h6 2. h3 a6", error);
    const FenPosition enPassant = *PositionAfterMoves("1. e4 Nf6 2. e5 d5", error);
    for (auto _ : state)
        for (const FenPosition* position : {&named, &unnamed, &enPassant})
            benchmark::DoNotOptimize(TOpeningBook::Builtin().NameOf(*position));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 3);
}
BENCHMARK(BM_OpeningNameOfAPosition)->Unit(benchmark::kMicrosecond);

void BM_OpeningOfAGame(benchmark::State& state) {
    const TChessGame game = ReadGame(state.range(0) == 0 ? std::string(Najdorf) + " *"
                                                         : LongGameText(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(TOpeningBook::Builtin().OpeningOf(game));
}
BENCHMARK(BM_OpeningOfAGame)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_OpeningTableBuild(benchmark::State& state) {
    const std::vector<OpeningLine> lines = OpeningList();
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(NamedPositions(lines, error));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(lines.size()));
}
BENCHMARK(BM_OpeningTableBuild)->Unit(benchmark::kMillisecond);

} // namespace
