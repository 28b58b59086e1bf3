#pragma once

#include "ChessBrd/ChessTypes.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <array>

// Where the squares lie in the control, square to pixel and back: the square area's top-left
// pixel, the squares' and the border's size, and which side is at the top.
struct TBoardGeometry {
    QPoint Origin;
    int SquareSize = 40;
    int BorderSize = 24;
    bool WhiteOnTop = false;

    // None outside the square area.
    Square SquareAt(int x, int y) const;
    QPoint SquareTopLeft(Square square) const;
    QRect CellRect(Square square) const;
    QRect SquareArea() const;
    // The border and the squares.
    QRect BoardRect() const;
    // The seven lines between the files and the seven between the ranks.
    std::array<QLine, 14> GridLines() const;
};
