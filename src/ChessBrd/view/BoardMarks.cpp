#include "ChessBrd/view/BoardMarks.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Ply.h"
#include "ChessBrd/view/BoardGeometry.h"
#include "ChessBrd/view/BoardHand.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace {

// Dark enough to stand out from both the light and the dark default squares.
constexpr TColor LastMoveColor = RGB(20, 50, 170);
constexpr TColor HeldColor = RGB(0, 90, 0);
constexpr TColor TargetColor = HeldColor;

int MarkWidth(int squareSize) {
    return std::max(2, squareSize / 12);
}

} // namespace

// The record keeps each move with the position it was played from; the first position has
// none before it, and its entry reads empty.
Move TBoardMarks::LastMoveOnShow() const {
    const Ply before = Game.ShownPly() - 1;
    if (before < Game.FirstPly())
        return {};
    return Game.RecordEntry(before).Move;
}

bool TBoardMarks::PieceInHand(Square square) const {
    return Hand.InHand(square);
}

TBoardMarks::SquareMarks TBoardMarks::Wanted() const {
    SquareMarks marks{};
    const Move last = LastMoveOnShow();
    for (const Square square : {last.From, last.To})
        if (square != None)
            marks[square] |= LastMoveMark;
    const Square held = Hand.HeldSquare();
    if (held == None)
        return marks;
    marks[held] |= HeldMark;
    if (FShowLegalMoves)
        for (int square = A8; square <= H1; ++square)
            if (square != held && Hand.DropAllowed(held, Square(square)))
                marks[square] |= TargetMark;
    return marks;
}

TBoardMarks::SquareSet TBoardMarks::Update() {
    const SquareMarks wanted = Wanted();
    SquareSet changed;
    for (int square = A8; square <= H1; ++square)
        if (wanted[square] != Shown[square]) {
            Shown[square] = wanted[square];
            changed.set(square);
        }
    return changed;
}

void TBoardMarks::DrawAll(TCanvas& canvas, const TBoardGeometry& geometry) {
    Shown = Wanted();
    for (int square = A8; square <= H1; ++square)
        DrawOn(canvas, Square(square), geometry);
}

void TBoardMarks::DrawOn(TCanvas& canvas, Square square, const TBoardGeometry& geometry) const {
    const std::uint8_t marks = Shown[square];
    if (marks == 0)
        return;
    const QRect cell = geometry.CellRect(square);
    const int size = geometry.SquareSize;
    if (marks & HeldMark)
        DrawFrame(canvas, cell, MarkWidth(size), HeldColor);
    else if (marks & LastMoveMark)
        DrawFrame(canvas, cell, MarkWidth(size), LastMoveColor);
    if (marks & TargetMark)
        DrawTarget(canvas, cell, size, Game.BoardSlots()[square] != ' ');
}

// To the square's edges, so that the piece stays whole.
void TBoardMarks::DrawFrame(TCanvas& canvas, const QRect& cell, int width, TColor color) {
    canvas.Save();
    canvas.IntersectClipRect(cell);
    canvas.ExcludeClipRect(cell.adjusted(width, width, -width, -width));
    canvas.BrushStyle = Qt::SolidPattern;
    canvas.BrushColor = color;
    canvas.FillRect(cell);
    canvas.Restore();
}

// A ring around the piece a move can take, along the square's edges where the piece leaves
// room; a dot in the middle of an empty square.
void TBoardMarks::DrawTarget(TCanvas& canvas, const QRect& cell, int size, bool taking) {
    const int width = MarkWidth(size);
    canvas.Save();
    canvas.IntersectClipRect(cell);
    if (taking) {
        canvas.Pen = TPen(ToQColor(TargetColor), width);
        canvas.BrushStyle = Qt::NoBrush;
        canvas.Ellipse(cell);
    } else {
        const int diameter = std::max(4, size / 3);
        canvas.Pen = TPen(Qt::NoPen);
        canvas.BrushStyle = Qt::SolidPattern;
        canvas.BrushColor = TargetColor;
        const int inset = (size - diameter) / 2;
        canvas.Ellipse(QRect(cell.topLeft() + QPoint(inset, inset), QSize(diameter, diameter)));
    }
    canvas.Restore();
}
