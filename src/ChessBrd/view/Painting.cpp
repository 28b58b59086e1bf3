#include "ChessBrd/ChessBrd.h"

void TChessBrd::Paint() {
    if (IsLoading())
        return;
    if (!IsDesigning() && OnPaint)
        OnPaint(this);
}

void TChessBrd::Loaded() {}

void TChessBrd::PaintSquare(Square) {}

void TChessBrd::DrawPiece(Square, char) {}

void TChessBrd::DrawGridLines() {}
