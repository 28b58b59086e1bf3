#pragma once

#include "ChessBrd/ChessTypes.h"
#include "ChessBrd/view/BoardHand.h"
#include "ChessBrd/view/MarkWatch.h"
#include "platform/DragControl.h"
#include "platform/Types.h"

#include <functional>

class TBoardPainter;
class TDragImage;
class TGameArbiter;
class TGraphicControl;
class TPromotionChoice;

// The board's mouse: drags and clicks that make the user's moves, the marked piece, and the
// corner that resizes the board.
class TBoardMouse : public TBoardHand {
public:
    TBoardMouse(TGraphicControl& board, TGameArbiter& arbiter, TBoardPainter& painter,
                TPromotionChoice& promotion, TDragImage& image);

    void Down(int x, int y);
    void Move(TShiftState shift, int x, int y);
    void Up();
    void DragOver(TObject* source, int x, int y, bool& accept);
    void DragDrop(TObject* source, int x, int y);
    void DragCanceled();
    void DragLost();
    void ClickedAt(int x, int y);

    // A click on a piece of the user's side to move marks it, and a click on one of its
    // targets then plays it as a drop there would. None when no piece is marked.
    Square MarkedSquare() const { return FMarkedSquare; }
    void Unmark();
    void PutDraggedPieceBack();
    // The move is the one the user has just dropped, whose piece already stands on its target.
    bool Dropped(Square from, Square to) const {
        return from == DragFromSquare && to == DropSquare;
    }

    bool Resizable() const { return FResizable; }
    void SetResizable(bool value) { FResizable = value; }
    int ResizeMinSize() const { return FResizeMinSize; }
    void SetResizeMinSize(int value);
    int ResizeMaxSize() const { return FResizeMaxSize; }
    void SetResizeMaxSize(int value);

    Square HeldSquare() const override;
    bool InHand(Square square) const override;
    bool DropAllowed(Square from, Square to) const override;

    // A drag ended without a drop that was taken: the square it began on.
    std::function<void(Square from)> OnDropRefused;

private:
    void DragPieceImageTo(int x, int y);
    // A drop and a click on a target end here alike.
    void PlayDrop(Square from, Square to);
    bool CanMark(Square square) const;
    void Mark(Square square);
    bool InResizeCorner(int x, int y) const;
    void ResizeTowards(int x, int y);
    char PieceOn(Square square) const;

    TGraphicControl& Board;
    TGameArbiter& Arbiter;
    TBoardPainter& Painter;
    TPromotionChoice& Promotion;
    TDragImage& Image;
    TMarkWatch MarkWatch;
    Square DragFromSquare = None;
    Square DropSquare = None;
    Square FMarkedSquare = None;
    bool FResizable = false;
    int FResizeMinSize = 100;
    int FResizeMaxSize = 1000;
    bool Resizing = false;
    TCursor NormalCursor = crDefault; // the last cursor that was not a sizing cursor
};
