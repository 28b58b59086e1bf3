#include "ChessBrd/view/BoardMouse.h"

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
QWidget* TBoardMouse::HostWindow() const {
    return Board.parentWidget() ? Board.parentWidget() : &Board;
}

QPoint TBoardMouse::InHostWindow(QPoint point) const {
    return Board.parentWidget() ? point + QPoint(Board.Left(), Board.Top()) : point;
}

// Any button may start a drag and any piece may be taken up: whether a drop is accepted
// decides.
void TBoardMouse::Down(int x, int y) {
    const Square square = Board.SquareAt(x, y);
    if (square == None || Board.Board[square] == ' ')
        return;
    Board.DragFromSquare = square;
    Board.BeginDrag(false);
}

void TBoardMouse::DragOver(TObject* source, int x, int y, bool& accept) {
    if (source != &Board)
        return;
    DragPieceImageTo(x, y);
    if (DropAllowed(Board.DragFromSquare, Board.SquareAt(x, y)))
        accept = true;
}

bool TBoardMouse::DropAllowed(Square from, Square to) const {
    return !Board.Thinking() && !Board.FArbiter.Ended() &&
           (to == from || Board.IsLegalMove(from, to));
}

// The first call of a drag, and the first after an engine move ended the image, takes the
// piece off its square; the dragged piece takes the place of a marked one.
void TBoardMouse::DragPieceImageTo(int x, int y) {
    const int half = Board.SizeOfSquare() / 2;
    const QPoint imageCorner = InHostWindow(QPoint(x - half, y - half));
    TDragImage& image = Board.DragImage;
    if (!image.Dragging()) {
        Board.PaintSquare(Board.DragFromSquare);
        Board.DrawGridLines();
        image.Choose(Board.PieceImages.MaskedImage(Board.Board[Board.DragFromSquare]),
                     QPoint(0, 0));
        image.ShowOver(HostWindow(), imageCorner);
        Unmark();
    }
    image.MoveTo(imageCorner);
}

// The image stays in the hand until the piece is drawn where it lands, so that the target
// square never shows without it while the move waits for the engine to stop. A drop that the
// rules refuse can still arrive when a host's OnDragOver accepted it; the piece then goes back
// rather than leave its square showing empty. A promotion that waits for the user's choice
// is neither made nor put back yet.
void TBoardMouse::DragDrop(TObject* source, int x, int y) {
    if (source == &Board)
        PlayDrop(Board.DragFromSquare, Board.SquareAt(x, y));
    Board.DragImage.End();
    Board.RefreshMarks();
}

void TBoardMouse::PlayDrop(Square from, Square to) {
    Board.DragFromSquare = from;
    Board.DropSquare = to;
    if (to == from || (!Board.OfferPromotionChoice(from, to) && !Board.MoveFromDrop(from, to)))
        PutDraggedPieceBack();
}

void TBoardMouse::DragCanceled() {
    DragLost();
    FireEvent(Board.OnIllegalMove, &Board, Board.DragFromSquare);
}

// Nobody refused a move: the board only lost the mouse, so nothing is reported.
void TBoardMouse::DragLost() {
    PutDraggedPieceBack();
    Board.DragImage.End();
    Board.RefreshMarks();
}

// A click beside the targets unmarks quietly, as a change of mind: the targets are in sight,
// so it is no refused move. The marked piece clicked again is unmarked too.
void TBoardMouse::ClickedAt(int x, int y) {
    const Square square = Board.SquareAt(x, y);
    const Square marked = Board.FMarkedSquare;
    Unmark();
    if (marked != None && square != marked && DropAllowed(marked, square))
        PlayDrop(marked, square);
    else if (square != marked && CanMark(square))
        Mark(square);
}

// Only a piece of the side to move, when that side is the user's and has a move, in a game
// that goes on.
bool TBoardMouse::CanMark(Square square) const {
    return square != None && Board.ColorOfPiece(square) == (Board.WhiteToMove() ? 1 : 0) &&
           !Board.FArbiter.ComputerToMove() && !Board.FArbiter.Ended() && Board.HasLegalMove();
}

void TBoardMouse::Mark(Square square) {
    Board.FMarkedSquare = square;
    Board.MarkWatch.Start();
    Board.RefreshMarks();
}

void TBoardMouse::Unmark() {
    Board.FMarkedSquare = None;
    Board.MarkWatch.Stop();
    Board.RefreshMarks();
}

void TBoardMouse::PutDraggedPieceBack() {
    Board.DrawPiece(Board.DragFromSquare, Board.Board[Board.DragFromSquare]);
}

void TBoardMouse::Move(TShiftState shift, int x, int y) {
    const TCursor current = Board.cursor().shape();
    if (!IsSizingCursor(current))
        NormalCursor = current;
    if (Board.Resizable() && InResizeCorner(x, y)) {
        Board.setCursor(crSizeNWSE);
        if (shift.testFlag(ssLeft))
            Resizing = true;
    } else if (Board.Resizable() && !Resizing) {
        Board.setCursor(NormalCursor);
    }
    if (Board.Resizable() && Resizing)
        ResizeTowards(x, y);
}

bool TBoardMouse::InResizeCorner(int x, int y) const {
    return x >= Board.Width() - ResizeCornerSize && x <= Board.Width() &&
           y >= Board.Height() - ResizeCornerSize && y <= Board.Height();
}

// Only the width is set: the repaint's size rule squares the control, so the board closes in
// on the pointer over successive moves.
void TBoardMouse::ResizeTowards(int x, int y) {
    const int width =
        std::min(std::max(std::max(x, y), Board.ResizeMinSize()), Board.ResizeMaxSize());
    if (width != Board.Width())
        Board.SetWidth(width);
}

void TBoardMouse::Up() {
    Resizing = false;
}
