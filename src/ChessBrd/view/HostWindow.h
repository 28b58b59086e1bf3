#pragma once

#include <QPoint>

class QWidget;

// The dragged or sliding piece's image lies over the window that holds the board; a board
// without one is its own window.
QWidget* HostWindowOf(QWidget& board);
// A point of the board in the coordinates of that window.
QPoint InHostWindow(const QWidget& board, QPoint point);
