#include "ChessBrd/ChessBrd.h"

#include <algorithm>

void TChessBrd::SetBoardLines(bool value) {
    FBoardLines = value;
    Paint();
}

void TChessBrd::SetBorderBitmap(const TBitmap& value) {
    FBorderBitmap = value;
    Paint();
}

void TChessBrd::SetBorderColor(TColor value) {
    FBorderColor = value;
    Paint();
}

void TChessBrd::SetCoordFont(const TFont& value) {
    FCoordFont = value;
    Paint();
}

void TChessBrd::SetCustomPieceSet(const TBitmap* value) {
    if (value && !IsValidPieceSet(value))
        return;
    FCustomPieceSet = value ? *value : TBitmap();
    BuildPieceImages();
    Paint();
}

void TChessBrd::SetDisplayCoords(CoordSet value) {
    FDisplayCoords = value;
    Paint();
}

void TChessBrd::SetLineStyle(const TPen& value) {
    FLineStyle = value;
    Paint();
}

// A negative border has no meaning; the size change is drawn at the next paint request. A
// board that fits its control leaves the control's size to the host.
void TChessBrd::SetSizeOfBorder(int value) {
    FSizeOfBorder = std::max(0, value);
    BoardOrigin = QPoint(FSizeOfBorder, FSizeOfBorder);
    if (FFitToWidget)
        Invalidate();
    else
        SetWidth(8 * FSizeOfSquare + 2 * FSizeOfBorder);
}

// Squares keep at least one pixel, so that pixels always map to squares.
void TChessBrd::SetSizeOfSquare(int value) {
    FSizeOfSquare = std::max(1, value);
    if (FFitToWidget)
        Invalidate();
    else
        SetWidth(8 * FSizeOfSquare + 2 * FSizeOfBorder);
}

void TChessBrd::SetSquareColorDark(TColor value) {
    FSquareColorDark = value;
    Paint();
}

void TChessBrd::SetSquareColorLight(TColor value) {
    FSquareColorLight = value;
    Paint();
}

void TChessBrd::SetSquareDark(const TBitmap& value) {
    FSquareDark = value;
    Paint();
}

void TChessBrd::SetSquareLight(const TBitmap& value) {
    FSquareLight = value;
    Paint();
}

void TChessBrd::SetFitToWidget(bool value) {
    FFitToWidget = value;
    BoardOrigin = QPoint(FSizeOfBorder, FSizeOfBorder);
    Paint();
}

void TChessBrd::SetWhiteOnTop(bool value) {
    FWhiteOnTop = value;
    Paint();
}
