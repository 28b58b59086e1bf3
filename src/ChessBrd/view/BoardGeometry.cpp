/*
 * Converts between pixels and squares numbered 1 to 64, row by row from the top left; both
 * directions mirror alike when White is on top.
 */
#include "ChessBrd/view/BoardGeometry.h"

#include <algorithm>

Square TBoardGeometry::SquareAt(int x, int y) const {
    const int size = SquareSize;
    const int dx = x - Origin.x();
    const int dy = y - Origin.y();
    // Tested before dividing, as an offset of -5 would truncate to column 0; a square size of 0
    // ends here too.
    if (dx < 0 || dx >= 8 * size || dy < 0 || dy >= 8 * size)
        return None;
    int column = std::min(7, int(double(dx) / size));
    int row = std::min(7, int(double(dy) / size));
    if (WhiteOnTop) {
        column = 7 - column;
        row = 7 - row;
    }
    // With squares of 40, offset (85, 10) is column 2, row 0: square 3, or 62 with White on top.
    return Square(row * 8 + column + 1);
}

QPoint TBoardGeometry::SquareTopLeft(Square square) const {
    int column = (square - 1) % 8;
    int row = (square - 1) / 8;
    if (WhiteOnTop) {
        column = 7 - column;
        row = 7 - row;
    }
    return Origin + QPoint(column, row) * SquareSize;
}

QRect TBoardGeometry::CellRect(Square square) const {
    return QRect(SquareTopLeft(square), QSize(SquareSize, SquareSize));
}

QRect TBoardGeometry::SquareArea() const {
    return QRect(Origin, QSize(8 * SquareSize, 8 * SquareSize));
}

QRect TBoardGeometry::BoardRect() const {
    return SquareArea().adjusted(-BorderSize, -BorderSize, BorderSize, BorderSize);
}

std::array<QLine, 14> TBoardGeometry::GridLines() const {
    const int left = Origin.x();
    const int top = Origin.y();
    const int squares = 8 * SquareSize;
    std::array<QLine, 14> lines;
    for (int i = 1; i <= 7; ++i) {
        const int across = i * SquareSize;
        // Vertical lines take the even slots, horizontal ones the odd; i = 7 fills 12 and 13.
        lines[2 * (i - 1)] = QLine(left + across, top, left + across, top + squares);
        lines[2 * (i - 1) + 1] = QLine(left, top + across, left + squares, top + across);
    }
    return lines;
}
