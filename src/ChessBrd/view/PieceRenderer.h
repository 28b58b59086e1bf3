#pragma once

#include "ChessBrd/view/PieceShapes.h"

#include <QColor>
#include <QImage>

struct TPieceStyle {
    QColor Highlight; // fill on the lit left side
    QColor Shadow;    // fill on the right side
    QColor Outline;
    QColor Detail;
    qreal OutlineWidth;
    qreal DetailWidth;
};

TPieceStyle WhitePieceStyle();
TPieceStyle BlackPieceStyle();

// One piece cell as the board uses it: the picture on a magenta ground and its mask, white
// where the square shows through and black where the picture shows.
struct TPieceCell {
    QImage Picture;
    QImage Mask;
};

// The cell of the built-in set at ratio 1; sharper sets draw the same shapes in larger cells.
inline constexpr int CellPixels = 40;
inline const QRgb MagentaGround = qRgb(255, 0, 255);

// The piece is drawn `supersampling` times larger, then averaged down: each pixel learns how
// much of it the piece covers, which decides its mask bit. The sheets use 8; a board drawn at
// run time in large cells gets by with fewer, as each of its pixels is a smaller part of the
// piece.
inline constexpr int SheetSupersampling = 8;

TPieceCell RenderPiece(const TPieceShape& shape, const TPieceStyle& style, int cellPixels,
                       int supersampling = SheetSupersampling);
