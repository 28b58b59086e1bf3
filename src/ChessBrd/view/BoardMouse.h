#pragma once

#include "ChessBrd/ChessTypes.h"
#include "platform/DragControl.h"
#include "platform/Types.h"

#include <QPoint>

class QWidget;
class TChessBrd;

// The board's mouse: drags and clicks that make the user's moves, the marked piece, and the
// corner that resizes the board.
class TBoardMouse {
public:
    explicit TBoardMouse(TChessBrd& board) : Board(board) {}

    void Down(int x, int y);
    void Move(TShiftState shift, int x, int y);
    void Up();
    void DragOver(TObject* source, int x, int y, bool& accept);
    void DragDrop(TObject* source, int x, int y);
    void DragCanceled();
    void DragLost();
    void ClickedAt(int x, int y);

    QWidget* HostWindow() const;
    QPoint InHostWindow(QPoint point) const;
    void PutDraggedPieceBack();
    bool DropAllowed(Square from, Square to) const;
    void Unmark();

private:
    void DragPieceImageTo(int x, int y);
    // A drop and a click on a target end here alike.
    void PlayDrop(Square from, Square to);
    bool CanMark(Square square) const;
    void Mark(Square square);
    bool InResizeCorner(int x, int y) const;
    void ResizeTowards(int x, int y);

    TChessBrd& Board;
    bool Resizing = false;
    TCursor NormalCursor = crDefault; // the last cursor that was not a sizing cursor
};
