// Listing the games of a large file: a file of 10 000 games of 40 moves each on average, about
// 6 MB. The list shows once the file is split into games; the
// moves of every game are then checked by the rules while the list is on show.

#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/pgn/PgnGameList.h"
#include "GameIndexer.h"
#include "GeneratedGames.h"
#include "uGameList.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>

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
        TFGameList dialog("games.pgn", GameListRows(games), [&](std::size_t number, std::string&) {
            return std::optional(games[number]);
        });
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

// A file of 100 000 games, about 60 MB, written once for the entries below.
const std::string& TheHundredThousandGameFile() {
    static QTemporaryDir folder;
    static const std::string path = [] {
        const std::string name = folder.filePath("games.pgn").toStdString();
        std::ofstream(name, std::ios::binary) << GeneratedPgnFile(100000, DistinctGames);
        return name;
    }();
    return path;
}

constexpr std::size_t ScreenOfRows = 40;

// From the file chosen to the dialog holding a screen of rows, the rest still being indexed.
void BM_GameListFirstScreenOfHundredThousandGames(benchmark::State& state) {
    const std::string& path = TheHundredThousandGameFile();
    for (auto _ : state) {
        TGameIndexer indexer(path);
        std::vector<PgnGameListRow> rows;
        QEventLoop waiting;
        QObject::connect(&indexer, &TGameIndexer::RowsFound, &waiting,
                         [&](const std::vector<PgnGameListRow>& found) {
                             rows.insert(rows.end(), found.begin(), found.end());
                             if (rows.size() >= ScreenOfRows)
                                 waiting.quit();
                         });
        QObject::connect(&indexer, &TGameIndexer::Ended, &waiting, &QEventLoop::quit);
        waiting.exec();
        TFGameList dialog("games.pgn", std::move(rows),
                          [](std::size_t, std::string&) { return std::optional<PgnGameText>(); });
        dialog.Follow(indexer);
        benchmark::DoNotOptimize(&dialog);
    }
}
BENCHMARK(BM_GameListFirstScreenOfHundredThousandGames)->Unit(benchmark::kMillisecond);

// What the index and the list's rows of 100 000 games hold, a game.
void BM_GameListMemoryPerGameOfHundredThousandGames(benchmark::State& state) {
    const std::string& path = TheHundredThousandGameFile();
    double perGame = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        TPgnIndex index;
        std::string error;
        index.Build(path, error);
        const std::vector<PgnGameListRow> rows = GameListRows(index.Games());
        perGame = double(mallinfo2().uordblks - before) / double(index.Games().size());
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["bytes_per_game"] = perGame;
}
BENCHMARK(BM_GameListMemoryPerGameOfHundredThousandGames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
