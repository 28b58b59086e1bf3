// The engine's side of kortalo-tool: perft and divide with the engine's generator and
// make/unmake, a single search, and the fixed bench suite.

#include "ChessBrd/engine/BenchSuite.h"
#include "ChessBrd/engine/ChessEngine.h"
#include "ChessBrd/engine/EngineNotation.h"
#include "ChessBrd/engine/UciSession.h"
#include "Commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The largest depth that LoadArguments accepts, itself included.
constexpr int MaxToolDepth = 12;

// Wall time and the process's processor time: on a busy machine the second is the one that
// compares engines fairly.
struct Stopwatch {
    // Both clocks are read when the object is made, so the place of its declaration decides what
    // is timed.
    std::chrono::steady_clock::time_point WallStart = std::chrono::steady_clock::now();
    std::clock_t CpuStart = std::clock();

    double Wall() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count();
    }
    // The tick difference becomes a double before the division, which keeps the fractions of a
    // second.
    double Cpu() const { return double(std::clock() - CpuStart) / CLOCKS_PER_SEC; }
};

// A position and the engine that takes it; the engine is large, so it lives on the heap.
struct LoadedEngine {
    EnginePosition Position;
    std::unique_ptr<TChessEngine> Engine = std::make_unique<TChessEngine>();
};

// Shared by perft, divide and search. On failure it has already printed the reason, so the callers
// only return 2; on success depth lies within 1 to MaxToolDepth and the engine holds the position.
std::optional<LoadedEngine> LoadArguments(const Arguments& arguments, int& depth) {
    if (arguments.size() != 2) {
        std::fputs("expected: FEN DEPTH\n", stderr);
        return std::nullopt;
    }
    const std::optional<EnginePosition> position = EnginePositionFromFen(arguments[0]);
    if (!position) {
        std::fprintf(stderr, "not a position: %s\n", arguments[0].c_str());
        return std::nullopt;
    }
    try {
        depth = std::stoi(arguments[1]);
    } catch (const std::exception&) {
        // Text that is no number becomes depth 0, which the range test below refuses, so one
        // message covers both cases.
        depth = 0;
    }
    if (depth < 1 || depth > MaxToolDepth) {
        std::fprintf(stderr, "depth must be 1 to %d\n", MaxToolDepth);
        return std::nullopt;
    }
    // Only the position is given; the engine comes from the member's default initialiser. The
    // unique_ptr makes the result movable but not copyable.
    LoadedEngine loaded{*position};
    loaded.Engine->LoadPosition(*position);
    return loaded;
}

// Joins the moves with single spaces; an empty line gives an empty string.
std::string LineText(std::span<const EngineMove> line) {
    std::string text;
    for (EngineMove move : line) {
        if (!text.empty())
            text += ' ';
        text += MoveText(move);
    }
    return text;
}

} // namespace

int RunEnginePerft(const Arguments& arguments) {
    int depth = 0;
    auto loaded = LoadArguments(arguments, depth);
    if (!loaded)
        return 2;
    // Started after loading, so that reading the FEN and creating the engine are not timed.
    Stopwatch stopwatch;
    std::uint64_t leaves = loaded->Engine->Perft(depth);
    std::printf("perft %d: %llu (%.3f s, cpu %.3f s)\n", depth, (unsigned long long)leaves,
                stopwatch.Wall(), stopwatch.Cpu());
    return 0;
}

int RunEngineDivide(const Arguments& arguments) {
    int depth = 0;
    auto loaded = LoadArguments(arguments, depth);
    if (!loaded)
        return 2;
    TChessEngine& engine = *loaded->Engine;
    engine.GenerateMoves();
    // The root moves are copied because Perft runs on the same engine inside the loop, and the
    // loop must not depend on the engine's own list meanwhile.
    std::vector<MoveEntry> rootMoves(engine.MovesAtPly().begin(), engine.MovesAtPly().end());
    std::uint64_t total = 0;
    for (const MoveEntry& entry : rootMoves) {
        // The engine may refuse a generated move when it is made. Such a move is left out of the
        // output and the total, and is not unmade, so EngineUnmakeMove pairs only with moves that
        // were made.
        if (!engine.EngineMakeMove(entry.Move))
            continue;
        // The root move has used up one ply; at depth 1 this asks for Perft(0).
        std::uint64_t leaves = engine.Perft(depth - 1);
        engine.EngineUnmakeMove();
        std::printf("%s: %llu\n", MoveText(entry.Move).c_str(), (unsigned long long)leaves);
        total += leaves;
    }
    std::printf("\ntotal: %llu\n", (unsigned long long)total);
    return 0;
}

int RunEngineSearch(const Arguments& arguments) {
    int depth = 0;
    auto loaded = LoadArguments(arguments, depth);
    if (!loaded)
        return 2;
    TChessEngine& engine = *loaded->Engine;
    Stopwatch stopwatch;
    // The search leaves its results in the engine; the move, score, node count and line are read
    // from there afterwards.
    engine.ChooseMove(loaded->Position, depth);
    std::printf("move %s score %d nodes %llu seldepth %d time %.3f s (cpu %.3f s) line %s\n",
                MoveText(engine.BestMove()).c_str(), engine.LastScore(),
                (unsigned long long)engine.Nodes(), engine.SelectiveDepth(), stopwatch.Wall(),
                stopwatch.Cpu(), LineText(engine.BestLine()).c_str());
    return 0;
}

// Searches the bench positions one after another with a single engine and compares the summed
// nodes with a fixed number. Times are reported but do not affect the exit code.
int RunEngineBench(const Arguments& arguments) {
    if (!arguments.empty()) {
        std::fputs("bench takes no arguments\n", stderr);
        return 2;
    }
    auto engine = std::make_unique<TChessEngine>();
    std::uint64_t totalNodes = 0;
    std::vector<double> cpuTimes;
    Stopwatch total;
    for (const char* fen : BenchPositions()) {
        // Dereferenced without a test, so each bench position must be a FEN that
        // EnginePositionFromFen accepts.
        const EnginePosition position = *EnginePositionFromFen(fen);
        Stopwatch stopwatch;
        engine->ChooseMove(position, BenchDepth);
        cpuTimes.push_back(stopwatch.Cpu());
        totalNodes += engine->Nodes();
        std::printf("%-70s %-6s %9llu nodes %7.3f s (cpu %.3f s)\n", fen,
                    MoveText(engine->BestMove()).c_str(), (unsigned long long)engine->Nodes(),
                    stopwatch.Wall(), cpuTimes.back());
    }
    // Both totals are taken before the sorting and the summary; they cover the whole loop with its
    // printing, while cpuTimes holds the searches alone.
    const double wall = total.Wall();
    const double cpu = total.Cpu();
    // Sorting puts the maximum last and the median at size / 2: index 2 of 5 times, and the upper
    // of the two middle ones, index 3, of 6.
    std::sort(cpuTimes.begin(), cpuTimes.end());
    std::printf("\npositions: %zu at depth %d\nnodes: %llu\ntime: %.3f s (cpu %.3f s)\n"
                "nodes/s: %.0f (cpu %.0f)\nsearch cpu time: median %.3f s, max %.3f s\n",
                cpuTimes.size(), BenchDepth, (unsigned long long)totalNodes, wall, cpu,
                double(totalNodes) / wall, double(totalNodes) / cpu, cpuTimes[cpuTimes.size() / 2],
                cpuTimes.back());
    // A change that alters how many nodes the search visits ends here with exit code 1, so a
    // script can notice it. When such a change is intended, BenchSignature has to be updated with
    // it.
    if (totalNodes != BenchSignature) {
        std::fprintf(stderr, "signature: %llu nodes, expected %llu\n",
                     (unsigned long long)totalNodes, (unsigned long long)BenchSignature);
        return 1;
    }
    std::puts("signature: as expected");
    return 0;
}

// At the end of its input the session lets a running search finish and answer, so that a
// script may pipe in "go" and read the move; a search that would wait for "stop" is stopped.
int RunUci(const Arguments& arguments) {
    if (!arguments.empty()) {
        std::fputs("uci takes no arguments\n", stderr);
        return 2;
    }
    // Flushed after each line, since output to a pipe is buffered and the program at the other end
    // would wait for an answer still held here.
    TUciSession session([](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    // A line for which HandleLine returns false ends the command at once; EndInput is reached only
    // when the input itself runs out.
    for (std::string line; std::getline(std::cin, line);)
        if (!session.HandleLine(line))
            return 0;
    session.EndInput();
    return 0;
}
