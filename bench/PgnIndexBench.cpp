// Indexing a file of 100 000 games (about 60 MB, written by the bench to a temporary file) and
// what the index holds a game, and reading a file of 10 000 different games through the index
// with every game replayed, as kortalo-tool pgn does.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/pgn/PgnIndex.h"
#include "GeneratedGames.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <stdexcept>

namespace {

// A generated file in the temporary folder, removed when the run ends.
class TGeneratedFile {
public:
    TGeneratedFile(int games, int distinctGames)
        : Path((std::filesystem::temp_directory_path() /
                ("kortalo-bench-" + std::to_string(games) + ".pgn"))
                   .string()) {
        std::ofstream(Path, std::ios::binary) << GeneratedPgnFile(games, distinctGames);
    }
    ~TGeneratedFile() {
        std::error_code ignored;
        std::filesystem::remove(Path, ignored);
    }
    std::string Path;
};

const TGeneratedFile& HundredThousandGames() {
    static const TGeneratedFile file(100000, 1000);
    return file;
}

const TGeneratedFile& TenThousandGames() {
    static const TGeneratedFile file(10000, 10000);
    return file;
}

void Build(TPgnIndex& index, const std::string& path, const TPgnIndex::TGameHandler& onGame = {}) {
    std::string error;
    if (!index.Build(path, error, onGame))
        throw std::runtime_error(path + ": " + error);
}

void BM_PgnIndexesHundredThousandGames(benchmark::State& state) {
    const std::string& path = HundredThousandGames().Path;
    std::size_t heldBytes = 0;
    std::size_t games = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        TPgnIndex index;
        Build(index, path);
        heldBytes = mallinfo2().uordblks - before;
        games = index.Games().size();
    }
    state.counters["games"] = double(games);
    state.counters["bytes a game"] = double(heldBytes) / double(games);
    state.counters["file MB"] = double(std::filesystem::file_size(path)) / (1 << 20);
}
BENCHMARK(BM_PgnIndexesHundredThousandGames)->Unit(benchmark::kMillisecond);

void BM_PgnReadsTenThousandGames(benchmark::State& state) {
    const std::string& path = TenThousandGames().Path;
    for (auto _ : state) {
        TPgnIndex index;
        Build(index, path, [](const PgnGameText& text, std::uintmax_t) {
            PgnSyntaxError error;
            benchmark::DoNotOptimize(ReplayPgnGame(text, error));
            return true;
        });
    }
}
BENCHMARK(BM_PgnReadsTenThousandGames)->Unit(benchmark::kMillisecond);

} // namespace
