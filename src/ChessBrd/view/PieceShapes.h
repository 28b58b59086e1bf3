#pragma once

#include <QPainterPath>

// The outlines of one piece in a 40-unit cell, (0, 0) at the top-left corner.
struct TPieceShape {
    QPainterPath Body;    // the silhouette, filled and outlined
    QPainterPath Details; // inner lines (seams, eye, slit), drawn only inside the body
};

enum class PieceKind { Pawn, Knight, Bishop, Rook, Queen, King };

inline constexpr int PieceKindCount = 6;
inline constexpr qreal CellUnits = 40;

TPieceShape ShapeOf(PieceKind kind);

// The knight's head and neck without its plinth, for the program's emblem.
QPainterPath KnightHead();
QPainterPath KnightEye();
