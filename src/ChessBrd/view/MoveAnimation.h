#pragma once

#include "ChessBrd/ChessTypes.h"

class TBoardPainter;
class TDragControl;
class TDragImage;

// The slide of a move's piece from its square to its target, one pixel a step, over the
// window that holds the board. A knight goes along the files first, then along the ranks.
class TMoveAnimation {
public:
    TMoveAnimation(TDragControl& board, TBoardPainter& painter, TDragImage& image)
        : Board(board), Painter(painter), Image(image) {}

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    // Milliseconds a step.
    int Delay() const { return FDelay; }
    void SetDelay(int value) { FDelay = value; }

    // The piece leaves its square; unless the user has just dropped it where it belongs, it
    // slides to its target.
    void ShowPieceLeaving(Square from, Square to, bool dropped);

private:
    void Play(Square from, Square to);
    void SlidePiece(Square from, Square to);
    void AnimateLine(int x1, int y1, int x2, int y2);
    void AnimateAlongX(int x1, int x2, int y);
    void AnimateAlongY(int y1, int y2, int x);
    void AnimateStep(int x, int y);

    TDragControl& Board;
    TBoardPainter& Painter;
    TDragImage& Image;
    bool FEnabled = true;
    int FDelay = 0;
};
