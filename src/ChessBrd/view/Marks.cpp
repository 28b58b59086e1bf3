// The marks on the squares: the last move framed, the marked or dragged piece's square framed
// and its targets dotted or ringed. They lie on the square under its piece, so every repaint
// of a square draws them from what was last decided to show.

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/model/Ply.h"
#include "platform/PictureChooser.h"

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

void TChessBrd::SetShowLegalMoves(bool value) {
    FShowLegalMoves = value;
    RefreshMarks();
}

// The record keeps each move with the position it was played from; the first position has
// none before it, and its entry reads empty.
Move TChessBrd::LastMoveOnShow() const {
    const Ply before = FGame.ShownPly() - 1;
    if (before < FGame.FirstPly())
        return {};
    return FGame.RecordEntry(before).Move;
}

Square TChessBrd::HeldSquare() const {
    return Dragging() ? DragFromSquare : FMarkedSquare;
}

// The piece taken up, or waiting for its promotion choice, is not on its square.
bool TChessBrd::PieceInHand(Square square) const {
    return square == DragFromSquare &&
           (Dragging() || (PromotionChooser && PromotionChooser->Offering()));
}

TChessBrd::BoardMarks TChessBrd::WantedMarks() const {
    BoardMarks marks{};
    const Move last = LastMoveOnShow();
    for (const Square square : {last.From, last.To})
        if (square != None)
            marks[square] |= LastMoveMark;
    const Square held = HeldSquare();
    if (held == None)
        return marks;
    marks[held] |= HeldMark;
    if (FShowLegalMoves)
        for (int square = A8; square <= H1; ++square)
            if (square != held && DropAllowed(held, Square(square)))
                marks[square] |= TargetMark;
    return marks;
}

void TChessBrd::RefreshMarks() {
    if (IsLoading() || !FirstPaintDone)
        return;
    const BoardMarks wanted = WantedMarks();
    bool changed = false;
    for (int i = A8; i <= H1; ++i) {
        if (wanted[i] == ShownMarks[i])
            continue;
        const auto square = Square(i);
        ShownMarks[square] = wanted[square];
        PaintSquare(square);
        if (Board[square] != ' ' && !PieceInHand(square))
            DrawPiece(square, Board[square]);
        changed = true;
    }
    if (changed)
        DrawGridLines();
}

// At a full repaint, what shows is decided afresh.
void TChessBrd::DrawMarks(TCanvas& canvas) {
    ShownMarks = WantedMarks();
    for (int square = A8; square <= H1; ++square)
        DrawSquareMarks(canvas, Square(square));
}

void TChessBrd::DrawSquareMarks(TCanvas& canvas, Square square) {
    const std::uint8_t marks = ShownMarks[square];
    if (marks == 0)
        return;
    const QRect cell = CellRect(square);
    if (marks & HeldMark)
        DrawFrame(canvas, cell, HeldColor);
    else if (marks & LastMoveMark)
        DrawFrame(canvas, cell, LastMoveColor);
    if (marks & TargetMark)
        DrawTarget(canvas, cell, Board[square] != ' ');
}

// To the square's edges, so that the piece stays whole.
void TChessBrd::DrawFrame(TCanvas& canvas, const QRect& cell, TColor color) const {
    const int width = MarkWidth(FSizeOfSquare);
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
void TChessBrd::DrawTarget(TCanvas& canvas, const QRect& cell, bool taking) const {
    const int width = MarkWidth(FSizeOfSquare);
    canvas.Save();
    canvas.IntersectClipRect(cell);
    if (taking) {
        canvas.Pen = TPen(ToQColor(TargetColor), width);
        canvas.BrushStyle = Qt::NoBrush;
        canvas.Ellipse(cell);
    } else {
        const int diameter = std::max(4, FSizeOfSquare / 3);
        canvas.Pen = TPen(Qt::NoPen);
        canvas.BrushStyle = Qt::SolidPattern;
        canvas.BrushColor = TargetColor;
        const int inset = (FSizeOfSquare - diameter) / 2;
        canvas.Ellipse(QRect(cell.topLeft() + QPoint(inset, inset), QSize(diameter, diameter)));
    }
    canvas.Restore();
}
