#include "ChessBrd/ChessBrd.h"

#include <algorithm>

namespace {

constexpr int ResizeCornerSize = 10;

bool IsSizingCursor(TCursor cursor) {
    return cursor == crSizeNS || cursor == crSizeWE || cursor == crSizeNWSE;
}

} // namespace

// The drag image lies over the window that holds the board; a board without one is its own
// window.
QWidget* TChessBrd::HostWindow() {
    return parentWidget() ? parentWidget() : this;
}

QPoint TChessBrd::InHostWindow(QPoint point) const {
    return parentWidget() ? point + QPoint(Left(), Top()) : point;
}

// Any button may start a drag and any piece may be taken up: whether a drop is accepted
// decides.
void TChessBrd::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    const Square square = SquareAt(x, y);
    if (square == None || Board[square] == ' ')
        return;
    DragFromSquare = square;
    BeginDrag(false);
}

void TChessBrd::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
    TGraphicControl::DragOver(source, x, y, state, accept);
    if (source != this)
        return;
    DragPieceImageTo(x, y);
    if (DropAllowed(DragFromSquare, SquareAt(x, y)))
        accept = true;
}

bool TChessBrd::DropAllowed(Square from, Square to) const {
    return !Thinking() && (to == from || IsLegalMove(from, to));
}

// The first call of a drag, and the first after an engine move ended the image, takes the
// piece off its square; the dragged piece takes the place of a marked one.
void TChessBrd::DragPieceImageTo(int x, int y) {
    const int half = SizeOfSquare() / 2;
    const QPoint imageCorner = InHostWindow(QPoint(x - half, y - half));
    if (!DragImage.Dragging()) {
        PaintSquare(DragFromSquare);
        DrawGridLines();
        DragImage.Choose(PieceImages.MaskedImage(Board[DragFromSquare]), QPoint(0, 0));
        DragImage.ShowOver(HostWindow(), imageCorner);
        Unmark();
    }
    DragImage.MoveTo(imageCorner);
}

// The image stays in the hand until the piece is drawn where it lands, so that the target
// square never shows without it while the move waits for the engine to stop. A drop that the
// rules refuse can still arrive when a host's OnDragOver accepted it; the piece then goes back
// rather than leave its square showing empty. A promotion that waits for the user's choice
// is neither made nor put back yet.
void TChessBrd::DragDrop(TObject* source, int x, int y) {
    TGraphicControl::DragDrop(source, x, y);
    if (source == this)
        PlayDrop(DragFromSquare, SquareAt(x, y));
    DragImage.End();
    RefreshMarks();
}

void TChessBrd::PlayDrop(Square from, Square to) {
    DragFromSquare = from;
    DropSquare = to;
    if (to == from || (!OfferPromotionChoice(from, to) && !MoveFromDrop(from, to)))
        PutDraggedPieceBack();
}

void TChessBrd::DragCanceled() {
    DragLost();
    FireEvent(OnIllegalMove, this, DragFromSquare);
}

// Nobody refused a move: the board only lost the mouse, so nothing is reported.
void TChessBrd::DragLost() {
    PutDraggedPieceBack();
    DragImage.End();
    RefreshMarks();
}

// A click beside the targets unmarks quietly, as a change of mind: the targets are in sight,
// so it is no refused move. The marked piece clicked again is unmarked too.
void TChessBrd::ClickedAt(int x, int y) {
    TGraphicControl::ClickedAt(x, y);
    const Square square = SquareAt(x, y);
    const Square marked = FMarkedSquare;
    Unmark();
    if (marked != None && square != marked && DropAllowed(marked, square))
        PlayDrop(marked, square);
    else if (square != marked && CanMark(square))
        Mark(square);
}

// Only a piece of the side to move, when that side is the user's and has a move.
bool TChessBrd::CanMark(Square square) const {
    return square != None && ColorOfPiece(square) == (WhiteToMove() ? 1 : 0) &&
           !FArbiter.ComputerToMove() && HasLegalMove();
}

void TChessBrd::Mark(Square square) {
    FMarkedSquare = square;
    MarkWatch.Start();
    RefreshMarks();
}

void TChessBrd::Unmark() {
    FMarkedSquare = None;
    MarkWatch.Stop();
    RefreshMarks();
}

void TChessBrd::PutDraggedPieceBack() {
    DrawPiece(DragFromSquare, Board[DragFromSquare]);
}

void TChessBrd::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    const TCursor current = cursor().shape();
    if (!IsSizingCursor(current))
        NormalCursor = current;
    if (Resizable() && InResizeCorner(x, y)) {
        setCursor(crSizeNWSE);
        if (shift.testFlag(ssLeft))
            Resizing = true;
    } else if (Resizable() && !Resizing) {
        setCursor(NormalCursor);
    }
    if (Resizable() && Resizing)
        ResizeTowards(x, y);
}

bool TChessBrd::InResizeCorner(int x, int y) const {
    return x >= Width() - ResizeCornerSize && x <= Width() && y >= Height() - ResizeCornerSize &&
           y <= Height();
}

// Only the width is set: the repaint's size rule squares the control, so the board closes in
// on the pointer over successive moves.
void TChessBrd::ResizeTowards(int x, int y) {
    const int width = std::min(std::max(std::max(x, y), ResizeMinSize()), ResizeMaxSize());
    if (width != Width())
        SetWidth(width);
}

void TChessBrd::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    Resizing = false;
}
