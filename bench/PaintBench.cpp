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
