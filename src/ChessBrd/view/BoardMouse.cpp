#include "ChessBrd/view/BoardMouse.h"

#include "ChessBrd/arbiter/GameArbiter.h"
#include "ChessBrd/view/BoardPainter.h"
#include "ChessBrd/view/HostWindow.h"
#include "ChessBrd/view/PromotionChoice.h"
#include "platform/DragImage.h"
#include "platform/GraphicControl.h"

#include <algorithm>

namespace {

constexpr int ResizeCornerSize = 10;

bool IsSizingCursor(TCursor cursor) {
    return cursor == crSizeNS || cursor == crSizeWE || cursor == crSizeNWSE;
}

} // namespace

TBoardMouse::TBoardMouse(TGraphicControl& board, TGameArbiter& arbiter, TBoardPainter& painter,
                         TPromotionChoice& promotion, TDragImage& image)
    : Board(board), Arbiter(arbiter), Painter(painter), Promotion(promotion), Image(image),
      MarkWatch(board) {
    MarkWatch.OnLost = [this] { Unmark(); };
}

char TBoardMouse::PieceOn(Square square) const {
    return Painter.PieceOn(square);
}

// Any button may start a drag and any piece may be taken up: whether a drop is accepted
// decides.
void TBoardMouse::Down(int x, int y) {
    const Square square = Painter.Geometry().SquareAt(x, y);
    if (square == None || PieceOn(square) == ' ')
        return;
    DragFromSquare = square;
    Board.BeginDrag(false);
}

void TBoardMouse::DragOver(TObject* source, int x, int y, bool& accept) {
    if (source != &Board)
        return;
    DragPieceImageTo(x, y);
    if (DropAllowed(DragFromSquare, Painter.Geometry().SquareAt(x, y)))
        accept = true;
}

bool TBoardMouse::DropAllowed(Square from, Square to) const {
    return !Arbiter.Thinking() && (to == from || Arbiter.Game().IsLegalMove(from, to));
}

Square TBoardMouse::HeldSquare() const {
    return Board.Dragging() ? DragFromSquare : FMarkedSquare;
}

bool TBoardMouse::InHand(Square square) const {
    return square == DragFromSquare && (Board.Dragging() || Promotion.Offering());
}

// The first call of a drag, and the first after an engine move ended the image, takes the
// piece off its square; the dragged piece takes the place of a marked one.
void TBoardMouse::DragPieceImageTo(int x, int y) {
    const int half = Painter.Geometry().SquareSize / 2;
    const QPoint imageCorner = InHostWindow(Board, QPoint(x - half, y - half));
    if (!Image.Dragging()) {
        Painter.PaintSquare(DragFromSquare);
        Painter.DrawGridLines();
        Image.Choose(Painter.PieceImages().MaskedImage(PieceOn(DragFromSquare)), QPoint(0, 0));
        Image.ShowOver(HostWindowOf(Board), imageCorner);
        Unmark();
    }
    Image.MoveTo(imageCorner);
}

// The image stays in the hand until the piece is drawn where it lands, so that the target
// square never shows without it while the move waits for the engine to stop. A drop that the
// rules refuse can still arrive when a host's OnDragOver accepted it; the piece then goes back
// rather than leave its square showing empty. A promotion that waits for the user's choice
// is neither made nor put back yet.
void TBoardMouse::DragDrop(TObject* source, int x, int y) {
    if (source == &Board)
        PlayDrop(DragFromSquare, Painter.Geometry().SquareAt(x, y));
    Image.End();
    Painter.RefreshMarks();
}

void TBoardMouse::PlayDrop(Square from, Square to) {
    DragFromSquare = from;
    DropSquare = to;
    if (to == from || (!Promotion.Offer(from, to) && !Arbiter.UserMove(::Move{from, to})))
        PutDraggedPieceBack();
}

void TBoardMouse::DragCanceled() {
    DragLost();
    OnDropRefused(DragFromSquare);
}

// Nobody refused a move: the board only lost the mouse, so nothing is reported.
void TBoardMouse::DragLost() {
    PutDraggedPieceBack();
    Image.End();
    Painter.RefreshMarks();
}

// A click beside the targets unmarks quietly, as a change of mind: the targets are in sight,
// so it is no refused move. The marked piece clicked again is unmarked too.
void TBoardMouse::ClickedAt(int x, int y) {
    const Square square = Painter.Geometry().SquareAt(x, y);
    const Square marked = FMarkedSquare;
    Unmark();
    if (marked != None && square != marked && DropAllowed(marked, square))
        PlayDrop(marked, square);
    else if (square != marked && CanMark(square))
        Mark(square);
}

// Only a piece of the side to move, when that side is the user's and has a move.
bool TBoardMouse::CanMark(Square square) const {
    const TChessGame& game = Arbiter.Game();
    return square != None && game.ColorOfPiece(square) == (game.WhiteToMove() ? 1 : 0) &&
           !Arbiter.ComputerToMove() && game.HasLegalMove();
}

void TBoardMouse::Mark(Square square) {
    FMarkedSquare = square;
    MarkWatch.Start();
    Painter.RefreshMarks();
}

void TBoardMouse::Unmark() {
    FMarkedSquare = None;
    MarkWatch.Stop();
    Painter.RefreshMarks();
}

void TBoardMouse::PutDraggedPieceBack() {
    Painter.DrawPiece(DragFromSquare, PieceOn(DragFromSquare));
}

void TBoardMouse::Move(TShiftState shift, int x, int y) {
    const TCursor current = Board.cursor().shape();
    if (!IsSizingCursor(current))
        NormalCursor = current;
    if (FResizable && InResizeCorner(x, y)) {
        Board.setCursor(crSizeNWSE);
        if (shift.testFlag(ssLeft))
            Resizing = true;
    } else if (FResizable && !Resizing) {
        Board.setCursor(NormalCursor);
    }
    if (FResizable && Resizing)
        ResizeTowards(x, y);
}

bool TBoardMouse::InResizeCorner(int x, int y) const {
    return x >= Board.Width() - ResizeCornerSize && x <= Board.Width() &&
           y >= Board.Height() - ResizeCornerSize && y <= Board.Height();
}

// Only the width is set: the repaint's size rule squares the control, so the board closes in
// on the pointer over successive moves.
void TBoardMouse::ResizeTowards(int x, int y) {
    const int width = std::min(std::max(std::max(x, y), FResizeMinSize), FResizeMaxSize);
    if (width != Board.Width())
        Board.SetWidth(width);
}

void TBoardMouse::Up() {
    Resizing = false;
}

void TBoardMouse::SetResizeMinSize(int value) {
    FResizeMinSize = std::min(value, FResizeMaxSize);
}

void TBoardMouse::SetResizeMaxSize(int value) {
    FResizeMaxSize = std::max(value, FResizeMinSize);
}
