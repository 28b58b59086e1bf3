/*
 * Applies changes to the board's appearance. Plain values go straight into the painter's look and
 * are followed by a paint; sizes, orientation, fitting and the custom piece set go through the
 * painter's own setters. The two size setters share a last step, because a new size can also
 * change the widget's width.
 */
#include "ChessBrd/ChessBrd.h"

// Each look-and-feel property is drawn as soon as it is written.

void TChessBrd::SetBoardLines(bool value) {
    Painter.Look().BoardLines = value;
    Paint();
}

void TChessBrd::SetBorderBitmap(const TBitmap& value) {
    Painter.Look().BorderBitmap = value;
    Paint();
}

void TChessBrd::SetBorderColor(TColor value) {
    Painter.Look().BorderColor = value;
    Paint();
}

void TChessBrd::SetCoordFont(const TFont& value) {
    Painter.Look().CoordFont = value;
    Paint();
}

void TChessBrd::SetCustomPieceSet(const TBitmap* value) {
    // Painted only when the painter answers true.
    if (Painter.SetCustomPieceSet(value))
        Paint();
}

void TChessBrd::SetDisplayCoords(CoordSet value) {
    Painter.Look().Coords = value;
    Paint();
}

void TChessBrd::SetLineStyle(const TPen& value) {
    Painter.Look().LineStyle = value;
    Paint();
}

void TChessBrd::SetSizeOfBorder(int value) {
    Painter.SetSizeOfBorder(value);
    FollowSizeChange();
}

void TChessBrd::SetSizeOfSquare(int value) {
    Painter.SetSizeOfSquare(value);
    FollowSizeChange();
}

// Runs after the painter has its new size, since the width is computed from it. A fitted board
// leaves the widget's width alone and is only invalidated.
void TChessBrd::FollowSizeChange() {
    if (FitToWidget())
        Invalidate();
    else
        SetWidth(Painter.BoardExtent());
}

void TChessBrd::SetSquareColorDark(TColor value) {
    Painter.Look().SquareColorDark = value;
    Paint();
}

void TChessBrd::SetSquareColorLight(TColor value) {
    Painter.Look().SquareColorLight = value;
    Paint();
}

void TChessBrd::SetSquareDark(const TBitmap& value) {
    Painter.Look().SquareDark = value;
    Paint();
}

void TChessBrd::SetSquareLight(const TBitmap& value) {
    Painter.Look().SquareLight = value;
    Paint();
}

void TChessBrd::SetFitToWidget(bool value) {
    Painter.SetFitToWidget(value);
    Paint();
}

void TChessBrd::SetWhiteOnTop(bool value) {
    Painter.SetWhiteOnTop(value);
    Paint();
}
