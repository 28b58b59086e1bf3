// The window thread while the engine works: how long it goes without handling its events during
// a search, and what the program costs while it waits for the user.

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/model/Fen.h"
#include "support/FenSetUp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return double(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Times any thread of the program has gone to sleep of its own accord so far, threads that have
// ended left out: each is a wake-up that the processor pays for.
long VoluntarySwitchesOfAllThreads() {
    long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        const std::string field = "voluntary_ctxt_switches:";
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field))
                total += std::stol(line.substr(field.size()));
    }
    return total;
}

// Runs the event loop until the condition holds, sleeping while there is nothing to do.
template <typename Condition>
void RunUntil(Condition condition) {
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void RunFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows the board and lets its first paint give the engine its first turn.
void PaintFirstTime(TChessBrd& board) {
    bool painted = false;
    board.OnPaint = [&](TObject*) { painted = true; };
    board.show();
    RunUntil([&] { return painted; });
    board.OnPaint = nullptr;
}

constexpr const char* Middlegame =
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";

// A 1 ms timer on the window thread during a depth-6 search and the hand-over of its move; the
// counter is the longest time between two of its ticks.
void BM_WindowTickGapDuringSearch(benchmark::State& state) {
    double longestGap = 0;
    for (auto _ : state) {
        TChessBrd board;
        board.SetAnimateMoves(false);
        SetUpBoardFromFen(board.Arbiter(), Middlegame);
        board.Arbiter().SetSearchDepth(6);
        PaintFirstTime(board);
        bool moved = false;
        board.OnLegalMove = [&](TObject*, Square, Square) { moved = true; };
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(1);
        Clock::time_point lastTick = Clock::now();
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const Clock::time_point now = Clock::now();
            longestGap = std::max(longestGap, Milliseconds(now - lastTick));
            lastTick = now;
        });
        board.Arbiter().SetComputerPlaysWhite(true);
        lastTick = Clock::now();
        ticks.start();
        RunUntil([&] { return moved; });
    }
    state.counters["max_tick_gap_ms"] = longestGap;
}
BENCHMARK(BM_WindowTickGapDuringSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

// Share of one core that the whole program uses over ten seconds of waiting, and how often a
// second its threads wake up. The first second lets the engine end the cycle of its last move.
void MeasureIdleCpu(benchmark::State& state) {
    constexpr int WaitMilliseconds = 10000;
    RunFor(1000);
    double share = 0;
    double wakeUps = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuSeconds();
        const long switchesBefore = VoluntarySwitchesOfAllThreads();
        const Clock::time_point wallBefore = Clock::now();
        RunFor(WaitMilliseconds);
        const double seconds = Milliseconds(Clock::now() - wallBefore) / 1000;
        share = (ProcessCpuSeconds() - cpuBefore) / seconds;
        wakeUps = double(VoluntarySwitchesOfAllThreads() - switchesBefore) / seconds;
    }
    state.counters["cpu_percent_of_a_core"] = 100 * share;
    state.counters["wake_ups_per_second"] = wakeUps;
}

void BM_IdleWhileTheUserIsToMove(benchmark::State& state) {
    TChessBrd board;
    board.Arbiter().SetComputerPlaysBlack(true);
    PaintFirstTime(board);
    MeasureIdleCpu(state);
}
BENCHMARK(BM_IdleWhileTheUserIsToMove)->Unit(benchmark::kMillisecond)->Iterations(1);

// The computer plays both sides of a position that it mates at once; then the mated side is
// to move and has no move.
void BM_IdleAfterTheComputerIsMated(benchmark::State& state) {
    TChessBrd board;
    board.SetAnimateMoves(false);
    SetUpBoardFromFen(board.Arbiter(), "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1");
    board.Arbiter().SetSearchDepth(2);
    PaintFirstTime(board);
    bool mated = false;
    board.OnMate = [&](TObject*, Square, Square) { mated = true; };
    board.Arbiter().SetComputerPlaysWhite(true);
    board.Arbiter().SetComputerPlaysBlack(true);
    RunUntil([&] { return mated; });
    MeasureIdleCpu(state);
}
BENCHMARK(BM_IdleAfterTheComputerIsMated)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
