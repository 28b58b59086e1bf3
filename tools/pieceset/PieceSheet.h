#pragma once

#include <QImage>

inline constexpr int SheetColumns = 6;
inline constexpr int SheetRows = 4;

// The whole piece set, 6 cells by 4 of the given edge: White pictures, their masks, Black
// pictures, their masks; 8 bits per pixel on a 256-colour palette.
QImage BuildPieceSheet(int cellPixels);
