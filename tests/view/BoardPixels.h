#pragma once

// Helpers for reading what a board drew: a board whose full repaint can be called, the
// geometry of a default board, and piece sets made of plain colours.

#include "ChessBrd/ChessBrd.h"

#include <QImage>
#include <QRegion>
#include <string>

class TTestBoard : public TChessBrd {
public:
    explicit TTestBoard(bool designing = false) : TChessBrd(nullptr, designing) {}
    using TChessBrd::Paint;
};

inline constexpr int Border = 24;
inline constexpr int Cell = 40;
inline constexpr int BoardSize = 8 * Cell + 2 * Border;

// The cell in screen column and row (0..7 from the top-left) of a default board.
inline QRect ScreenCell(int column, int row) {
    return QRect(Border + column * Cell, Border + row * Cell, Cell, Cell);
}

inline QRgb Rgb(TColor color) {
    return ToQColor(color).rgb();
}

inline QRgb PixelAt(const TChessBrd& board, QPoint point) {
    return board.Surface().pixel(point);
}

inline constexpr QRgb Magenta = 0xffff00ff;

// The colour of picture k of a plain piece set, k = 0..11 in image-index order.
QRgb PieceColor(int k);

// A piece set of 6 x 4 cells of the given edge on a magenta ground: picture k is a square of
// PieceColor(k) inset by `inset` pixels, and its mask is black exactly there. An inset of half
// the edge gives pieces that draw nothing.
TBitmap MakePieceSet(int edge, int inset);

// Where two pictures first differ outside the given area, as "x,y"; empty when nowhere.
std::string FirstDifferenceOutside(const QImage& now, const QImage& before, const QRegion& area);

// A small bitmap whose every pixel has its own colour, for following a tiling.
TBitmap MakePattern(int width, int height);
