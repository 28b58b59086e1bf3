#include "ChessBrd/ChessBrd.h"

#include <QAccessible>
#include <benchmark/benchmark.h>

namespace {

// What a screen reader's reading of the board costs: its description, the last move in SAN
// worked out from the record, in the middle of a game.
void BM_AccessibleBoardDescription(benchmark::State& state) {
    TChessBrd board;
    board.SetAnimateMoves(false);
    for (auto [from, to] : {std::pair{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6}, {F1, B5}})
        board.Arbiter().MakeMove(Move{from, to});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&board);
    for (auto _ : state)
        benchmark::DoNotOptimize(accessible->text(QAccessible::Description));
}
BENCHMARK(BM_AccessibleBoardDescription)->Unit(benchmark::kMicrosecond);

} // namespace
