#include "ChessBrd/ChessBrd.h"

#include <benchmark/benchmark.h>

namespace {

class TBenchBoard : public TChessBrd {
public:
    using TChessBrd::Paint;
};

// The look the main window gives its board: grid lines, a dark red border and coordinates on
// all four sides in a small bold font.
void ApplyMainWindowLook(TChessBrd& board) {
    TFont font;
    font.Name = "MS Sans Serif";
    font.Color = clWhite;
    font.Bold = true;
    font.SetHeight(-9);
    board.SetBoardLines(true);
    board.SetBorderColor(RGB(119, 0, 0));
    board.SetCoordFont(font);
    board.SetDisplayCoords({West, North, East, South});
}

// The board draws at the screen's device pixel ratio; QT_SCALE_FACTOR=2 gives ratio 2.
void LabelWithRatio(benchmark::State& state, const TChessBrd& board) {
    state.SetLabel("ratio " + QString::number(board.devicePixelRatio()).toStdString());
}

void BM_PaintFullRepaint(benchmark::State& state) {
    TBenchBoard board;
    ApplyMainWindowLook(board);
    for (auto _ : state)
        board.Paint();
    LabelWithRatio(state, board);
}
BENCHMARK(BM_PaintFullRepaint)->Unit(benchmark::kMicrosecond);

// A maximised window's board, about 1000 pixels square, its pieces at the squares' size.
void BM_PaintFullRepaintMaximised(benchmark::State& state) {
    TBenchBoard board;
    ApplyMainWindowLook(board);
    board.SetFitToWidget(true);
    board.resize(1000, 1000);
    board.Paint();
    for (auto _ : state)
        board.Paint();
    LabelWithRatio(state, board);
}
BENCHMARK(BM_PaintFullRepaintMaximised)->Unit(benchmark::kMicrosecond);

// The same size on a board that its host sizes by its squares: the pieces keep the set's 40
// pixels, as every board's did before boards grew with their windows.
void BM_PaintFullRepaintLargeHostBoard(benchmark::State& state) {
    TBenchBoard board;
    ApplyMainWindowLook(board);
    board.SetSizeOfSquare(119);
    board.SetHeight(board.Width());
    board.Paint();
    for (auto _ : state)
        board.Paint();
    LabelWithRatio(state, board);
}
BENCHMARK(BM_PaintFullRepaintLargeHostBoard)->Unit(benchmark::kMicrosecond);

// A window that goes back and forth between two sizes near the maximised one: each repaint
// finds squares one pixel larger or smaller, and pieces it has drawn at that size before.
void BM_PaintResizeStepMaximised(benchmark::State& state) {
    TBenchBoard board;
    ApplyMainWindowLook(board);
    board.SetFitToWidget(true);
    int side = 1000;
    for (auto _ : state) {
        side = side == 1000 ? 992 : 1000;
        board.resize(side, side);
        board.Paint();
    }
    LabelWithRatio(state, board);
}
BENCHMARK(BM_PaintResizeStepMaximised)->Unit(benchmark::kMillisecond);

// The side of a board being dragged larger and smaller around the maximised size, a square's
// pixel at each step.
int DraggedSide(int step) {
    constexpr int steps = 20;
    const int phase = step % (2 * steps);
    return 1000 + 8 * (phase < steps ? phase : 2 * steps - phase);
}

// A drag of the window's edge: every repaint of the shown board finds squares of a size it has
// not drawn pieces for since the drag began.
void BM_PaintResizeDragMaximised(benchmark::State& state) {
    TBenchBoard board;
    ApplyMainWindowLook(board);
    board.SetFitToWidget(true);
    board.resize(992, 992);
    board.show();
    board.Paint();
    int step = 0;
    for (auto _ : state) {
        const int side = DraggedSide(step++);
        board.resize(side, side);
        board.Paint();
    }
    LabelWithRatio(state, board);
}
BENCHMARK(BM_PaintResizeDragMaximised)->Unit(benchmark::kMillisecond);

// The pieces drawn exactly at a new size near the maximised one, as when a drag of the window's
// edge rests or a window opens maximised: a new board's first paint.
void BM_PaintResizeRestMaximised(benchmark::State& state) {
    int step = 0;
    for (auto _ : state) {
        TBenchBoard board;
        ApplyMainWindowLook(board);
        board.SetFitToWidget(true);
        const int side = DraggedSide(step++);
        board.resize(side, side);
        board.Paint();
    }
    LabelWithRatio(state, TBenchBoard());
}
BENCHMARK(BM_PaintResizeRestMaximised)->Unit(benchmark::kMillisecond);

// What a move from e2 to e4 redraws: both squares, the piece on its new square, the grid.
void BM_PaintMoveRedraw(benchmark::State& state) {
    TBenchBoard board;
    ApplyMainWindowLook(board);
    for (auto _ : state) {
        board.PaintSquare(E2);
        board.PaintSquare(E4);
        board.DrawPiece(E4, 'P');
        board.DrawGridLines();
    }
    LabelWithRatio(state, board);
}
BENCHMARK(BM_PaintMoveRedraw)->Unit(benchmark::kMicrosecond);

// A new board: its piece images are cut from the built-in set drawn for the screen's ratio, as
// again when the window moves to a screen of another ratio.
void BM_PaintNewBoardWithPieceImages(benchmark::State& state) {
    for (auto _ : state) {
        const TChessBrd board(nullptr, true);
        benchmark::DoNotOptimize(board.PieceImageSize());
    }
    LabelWithRatio(state, TChessBrd(nullptr, true));
}
BENCHMARK(BM_PaintNewBoardWithPieceImages)->Unit(benchmark::kMicrosecond);

} // namespace
