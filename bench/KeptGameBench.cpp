// What keeping the unfinished game costs a move: the window as the program builds it, with
// its move list and its keeper writing to a folder of its own, at the end of a 300-move game
// opened from a file. The user makes a move and takes it back, two moves taking turns. The
// first benchmark times the move alone, as the user waits for it, and leaves the window's idle
// work after it untimed; the second times both.

#include "ChessBrd/ChessBrd.h"
#include "GameKeeper.h"
#include "LongGame.h"
#include "uMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int GameLength = 300;

void IdleUntimed(benchmark::State& state) {
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void MoveAndTakeBack(benchmark::State& state, bool timeIdleWork) {
    QTemporaryDir folder;
    TFMain window;
    window.Resume(
        std::make_unique<QSettings>(folder.filePath("kortalo.conf"), QSettings::IniFormat),
        std::make_unique<TGameKeeper>(folder.filePath("unfinished-game.pgn")));
    QFile file(folder.filePath("long.pgn"));
    if (!file.open(QIODevice::WriteOnly) || file.write(LongGameText(GameLength).c_str()) < 0 ||
        !file.flush()) {
        state.SkipWithError("the long game cannot be written");
        return;
    }
    window.OpenGameFile(file.fileName());
    TGameArbiter& arbiter = window.findChild<TChessBrd*>("ChessBrd1")->Arbiter();
    // The user plays both sides, so that no engine moves in between.
    arbiter.LeaveBothSidesToUser();
    QCoreApplication::processEvents();
    const std::vector<Move> moves = arbiter.Game().LegalMovesByRules();
    for (auto _ : state) {
        for (const Move& move : {moves[0], moves[1]}) {
            arbiter.UserMove(move);
            if (timeIdleWork)
                QCoreApplication::processEvents();
            else
                IdleUntimed(state);
            arbiter.TakeBack();
            if (timeIdleWork)
                QCoreApplication::processEvents();
            else
                IdleUntimed(state);
        }
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 2);
}

void BM_MoveWithKeeper(benchmark::State& state) {
    MoveAndTakeBack(state, false);
}
BENCHMARK(BM_MoveWithKeeper)->Unit(benchmark::kMicrosecond);

void BM_MoveWithKeeperCaughtUp(benchmark::State& state) {
    MoveAndTakeBack(state, true);
}
BENCHMARK(BM_MoveWithKeeperCaughtUp)->Unit(benchmark::kMicrosecond);

} // namespace
