#pragma once

#include <QImage>

inline constexpr int SheetColumns = 6;
inline constexpr int SheetRows = 4;

// The whole piece set drawn from its shapes, 6 cells by 4 of the given edge: White pictures,
// their masks, Black pictures, their masks, in greys on a magenta ground.
QImage DrawPieceSheet(int cellPixels, int supersampling);
