#include "ChessBrd/view/MoveAnimation.h"

#include "ChessBrd/view/BoardPainter.h"
#include "ChessBrd/view/HostWindow.h"
#include "platform/DragControl.h"
#include "platform/DragImage.h"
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

void TMoveAnimation::ShowPieceLeaving(Square from, Square to, bool dropped) {
    Painter.PaintSquare(from);
    if (FEnabled && !dropped) {
        Painter.DrawGridLines();
        Play(from, to);
    }
}

// A user's drag that is still running when a move arrives loses its image, and the move is
// not animated; the drag's next move over the board shows the image again. The image of a
// drop whose move is being made gives way to the slide.
void TMoveAnimation::Play(Square from, Square to) {
    if (!(Image.Dragging() && Board.Dragging()))
        SlidePiece(from, to);
    Image.End();
}

// The game has not moved the piece yet: it is still on its square.
void TMoveAnimation::SlidePiece(Square from, Square to) {
    const TBoardGeometry& where = Painter.Geometry();
    const QPoint start = InHostWindow(Board, where.SquareTopLeft(from));
    const QPoint end = InHostWindow(Board, where.SquareTopLeft(to));
    const char piece = Painter.PieceOn(from);
    Image.Choose(Painter.PieceImages().MaskedImage(piece), QPoint(0, 0));
    Image.ShowOver(HostWindowOf(Board), start);
    if (IsKnight(piece)) {
        AnimateAlongX(start.x(), end.x(), start.y());
        AnimateAlongY(start.y(), end.y(), end.x());
    } else {
        AnimateLine(start.x(), start.y(), end.x(), end.y());
    }
}

// The longer axis advances one pixel a step; the other follows in proportion.
void TMoveAnimation::AnimateLine(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2)
        return;
    if (std::abs(y2 - y1) > std::abs(x2 - x1)) {
        const double slope = double(x2 - x1) / std::abs(y2 - y1);
        double x = x1;
        ForEachPixel(y1, y2, [&](int y) {
            AnimateStep(int(x), y);
            x += slope;
        });
    } else {
        const double slope = double(y2 - y1) / std::abs(x2 - x1);
        double y = y1;
        ForEachPixel(x1, x2, [&](int x) {
            AnimateStep(x, int(y));
            y += slope;
        });
    }
}

void TMoveAnimation::AnimateAlongX(int x1, int x2, int y) {
    ForEachPixel(x1, x2, [&](int x) { AnimateStep(x, y); });
}

void TMoveAnimation::AnimateAlongY(int y1, int y2, int x) {
    ForEachPixel(y1, y2, [&](int y) { AnimateStep(x, y); });
}

// The wait keeps the window's events waiting, so the slide cannot be disturbed.
void TMoveAnimation::AnimateStep(int x, int y) {
    const std::uint32_t start = GetTickCount();
    Image.MoveTo(QPoint(x, y));
    if (FDelay <= 0)
        return;
    while (TicksBetween(start, GetTickCount()) <= std::uint32_t(FDelay))
        std::this_thread::yield();
}
