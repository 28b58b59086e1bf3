#pragma once

#include "PieceShapes.h"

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

TPieceCell RenderPiece(const TPieceShape& shape, const TPieceStyle& style, int cellPixels);
