// Listing the games of a large file: a file of 10 000 games of 40 moves each, about 6 MB and
// so near the largest file that opens. The list shows once the file is split into games; the
// moves of every game are then checked by the rules while the list is on show.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/pgn/PgnGameList.h"
#include "uGameList.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

constexpr int GamesInFile = 10000;
constexpr int PliesAGame = 80;
constexpr int DistinctGames = 25;

// A game of legal moves chosen by a fixed sequence of numbers, so that every run lists the
// same file.
TChessGame PlayedGame(std::uint32_t seed) {
    TChessGame game;
    for (int ply = 0; ply < PliesAGame && !game.GameOver(); ++ply) {
        std::vector<std::pair<Square, Square>> legal;
        for (int from = A8; from <= H1; ++from)
            for (int to = A8; to <= H1; ++to)
                if (game.IsLegalMove(Square(from), Square(to)))
                    legal.emplace_back(Square(from), Square(to));
        if (legal.empty())
            break;
        seed = seed * 1664525u + 1013904223u;
        const auto [from, to] = legal[(seed >> 8) % legal.size()];
        game.MakeMove(from, to);
    }
    return game;
}

std::string LargeFile() {
    std::vector<TChessGame> games;
    for (int distinct = 0; distinct < DistinctGames; ++distinct)
        games.push_back(PlayedGame(std::uint32_t(distinct) + 1));
    std::string text;
    for (int number = 0; number < GamesInFile; ++number) {
        const PgnHeader header{"Club championship",
                               "Leiden",
                               "2026.12.16",
                               std::to_string(number / 10 + 1),
                               "White " + std::to_string(number),
                               "Black " + std::to_string(number)};
        text += WritePgnGame(games[number % DistinctGames], header);
    }
    return text;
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
