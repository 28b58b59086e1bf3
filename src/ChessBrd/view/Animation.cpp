#include "ChessBrd/ChessBrd.h"
#include "platform/TickCount.h"

#include <cstdlib>
#include <thread>

namespace {

// Calls step for every value from `from` to `to`, both included, moving toward `to`.
template <typename Step>
void ForEachPixel(int from, int to, Step step) {
    const int direction = to >= from ? 1 : -1;
    for (int value = from;; value += direction) {
        step(value);
        if (value == to)
            return;
    }
}

bool IsKnight(char piece) {
    return piece == 'N' || piece == 'n';
}

} // namespace

// A user's drag that is still running when a move arrives loses its image, and the move is
// not animated; the drag's next move over the board shows the image again. The image of a
// drop whose move is being made gives way to the slide.
void TChessBrd::AnimateMove(Square from, Square to, int delay) {
    if (!(DragImage.Dragging() && Dragging()))
        SlidePiece(from, to, delay);
    DragImage.End();
}

void TChessBrd::SlidePiece(Square from, Square to, int delay) {
    const QPoint start = InHostWindow(SquareTopLeft(from));
    const QPoint end = InHostWindow(SquareTopLeft(to));
    DragImage.Choose(PieceImages.MaskedImage(Board[from]), QPoint(0, 0));
    DragImage.ShowOver(HostWindow(), start);
    if (IsKnight(Board[from])) {
        AnimateAlongX(start.x(), end.x(), start.y(), delay);
        AnimateAlongY(start.y(), end.y(), end.x(), delay);
    } else {
        AnimateLine(start.x(), start.y(), end.x(), end.y(), delay);
    }
}

// The longer axis advances one pixel a step; the other follows in proportion.
void TChessBrd::AnimateLine(int x1, int y1, int x2, int y2, int delay) {
    if (x1 == x2 && y1 == y2)
        return;
    if (std::abs(y2 - y1) > std::abs(x2 - x1)) {
        const double slope = double(x2 - x1) / std::abs(y2 - y1);
        double x = x1;
        ForEachPixel(y1, y2, [&](int y) {
            AnimateStep(int(x), y, delay);
            x += slope;
        });
    } else {
        const double slope = double(y2 - y1) / std::abs(x2 - x1);
        double y = y1;
        ForEachPixel(x1, x2, [&](int x) {
            AnimateStep(x, int(y), delay);
            y += slope;
        });
    }
}

void TChessBrd::AnimateAlongX(int x1, int x2, int y, int delay) {
    ForEachPixel(x1, x2, [&](int x) { AnimateStep(x, y, delay); });
}

void TChessBrd::AnimateAlongY(int y1, int y2, int x, int delay) {
    ForEachPixel(y1, y2, [&](int y) { AnimateStep(x, y, delay); });
}

// The wait keeps the window's events waiting, so the slide cannot be disturbed.
void TChessBrd::AnimateStep(int x, int y, int delay) {
    const std::uint32_t start = GetTickCount();
    DragImage.MoveTo(QPoint(x, y));
    if (delay <= 0)
        return;
    while (TicksBetween(start, GetTickCount()) <= std::uint32_t(delay))
        std::this_thread::yield();
}
