#include "ChessBrd/ChessBrd.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

class TBenchBoard : public TChessBrd {
public:
    TBenchBoard() {
        SetBoardLines(true);
        SetAnimateMoves(false);
        Paint();
    }
    using TChessBrd::Paint;
};

// A move and its take-back as the board redraws them, the last move's marks with them.
void BM_MarksMoveAndTakeBack(benchmark::State& state) {
    TBenchBoard board;
    for (auto _ : state) {
        board.Arbiter().MakeMove(Move{E2, E4});
        board.Arbiter().MoveBack();
    }
}
BENCHMARK(BM_MarksMoveAndTakeBack)->Unit(benchmark::kMicrosecond);

void Click(TChessBrd& board, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, board.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&board, &event);
    }
}

// A knight marked by a click, its two targets dotted, and unmarked by a second click.
void BM_MarksMarkAndUnmarkAPiece(benchmark::State& state) {
    TBenchBoard board;
    const QPoint g1(24 + 6 * 40 + 20, 24 + 7 * 40 + 20);
    for (auto _ : state) {
        Click(board, g1);
        Click(board, g1);
    }
}
BENCHMARK(BM_MarksMarkAndUnmarkAPiece)->Unit(benchmark::kMicrosecond);

} // namespace
