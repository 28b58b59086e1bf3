#include "ChessBrd/view/BoardMarks.h"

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

// The record keeps each move with the position it was played from; the first position has
// none before it, and its entry reads empty.
Move TBoardMarks::LastMoveOnShow() const {
    const TChessGame& game = Board.FGame;
    const Ply before = game.ShownPly() - 1;
    if (before < game.FirstPly())
        return {};
    return game.RecordEntry(before).Move;
}

Square TBoardMarks::HeldSquare() const {
    return Board.Dragging() ? Board.DragFromSquare : Board.FMarkedSquare;
}

// The piece taken up, or waiting for its promotion choice, is not on its square.
bool TBoardMarks::PieceInHand(Square square) const {
    return square == Board.DragFromSquare &&
           (Board.Dragging() || (Board.PromotionChooser && Board.PromotionChooser->Offering()));
}

TBoardMarks::SquareMarks TBoardMarks::Wanted() const {
    SquareMarks marks{};
    const Move last = LastMoveOnShow();
    for (const Square square : {last.From, last.To})
        if (square != None)
            marks[square] |= LastMoveMark;
    const Square held = HeldSquare();
    if (held == None)
        return marks;
    marks[held] |= HeldMark;
    if (Board.FShowLegalMoves)
        for (int square = A8; square <= H1; ++square)
            if (square != held && Board.DropAllowed(held, Square(square)))
                marks[square] |= TargetMark;
    return marks;
}

void TBoardMarks::Refresh() {
    if (Board.IsLoading() || !Board.FirstPaintDone)
        return;
    const SquareMarks wanted = Wanted();
    bool changed = false;
    for (int i = A8; i <= H1; ++i) {
        if (wanted[i] == Shown[i])
            continue;
        const auto square = Square(i);
        Shown[square] = wanted[square];
        Board.PaintSquare(square);
        if (Board.Board[square] != ' ' && !PieceInHand(square))
            Board.DrawPiece(square, Board.Board[square]);
        changed = true;
    }
    if (changed)
        Board.DrawGridLines();
}

void TBoardMarks::DrawAll(TCanvas& canvas) {
    Shown = Wanted();
    for (int square = A8; square <= H1; ++square)
        DrawOn(canvas, Square(square));
}

void TBoardMarks::DrawOn(TCanvas& canvas, Square square) const {
    const std::uint8_t marks = Shown[square];
    if (marks == 0)
        return;
    const QRect cell = Board.CellRect(square);
    if (marks & HeldMark)
        DrawFrame(canvas, cell, HeldColor);
    else if (marks & LastMoveMark)
        DrawFrame(canvas, cell, LastMoveColor);
    if (marks & TargetMark)
        DrawTarget(canvas, cell, Board.Board[square] != ' ');
}

// To the square's edges, so that the piece stays whole.
void TBoardMarks::DrawFrame(TCanvas& canvas, const QRect& cell, TColor color) const {
    const int width = MarkWidth(Board.FSizeOfSquare);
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
void TBoardMarks::DrawTarget(TCanvas& canvas, const QRect& cell, bool taking) const {
    const int size = Board.FSizeOfSquare;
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
