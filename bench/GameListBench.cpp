// Listing the games of a large file: a file of 10 000 games of 40 moves each on average, about
// 6 MB. The list shows once the file is split into games; the
// moves of every game are then checked by the rules while the list is on show.

#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/pgn/PgnGameList.h"
#include "GeneratedGames.h"
#include "uGameList.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int GamesInFile = 10000;
constexpr int DistinctGames = 25;

std::string LargeFile() {
    return GeneratedPgnFile(GamesInFile, DistinctGames);
}

const std::string& TheLargeFile() {
    static const std::string file = LargeFile();
    return file;
}

void BM_GameListOfTenThousandGames(benchmark::State& state) {
    const std::string& file = TheLargeFile();
    for (auto _ : state) {
        const std::vector<PgnGameListRow> rows = GameListRows(SplitPgnGames(file));
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_GameListOfTenThousandGames)->Unit(benchmark::kMillisecond);

// The dialog as it first shows: its rows, sorted, and its columns fitted to their contents.
void BM_GameListDialogOfTenThousandGames(benchmark::State& state) {
    const std::vector<PgnGameText> games = SplitPgnGames(TheLargeFile());
    for (auto _ : state) {
        TFGameList dialog("games.pgn", games);
        benchmark::DoNotOptimize(&dialog);
    }
}
BENCHMARK(BM_GameListDialogOfTenThousandGames)->Unit(benchmark::kMillisecond);

void BM_GameListChecksTenThousandGames(benchmark::State& state) {
    const std::vector<PgnGameText> games = SplitPgnGames(TheLargeFile());
    for (auto _ : state)
        for (const PgnGameText& game : games)
            benchmark::DoNotOptimize(ReplayProblem(game));
}
BENCHMARK(BM_GameListChecksTenThousandGames)->Unit(benchmark::kMillisecond);

} // namespace
