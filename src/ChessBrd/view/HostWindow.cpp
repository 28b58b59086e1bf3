/*
 * Maps the board and its points into its parent widget, or leaves them unchanged when parentless.
 */
#include "ChessBrd/view/HostWindow.h"

#include <QWidget>

QWidget* HostWindowOf(QWidget& board) {
    return board.parentWidget() ? board.parentWidget() : &board;
}

QPoint InHostWindow(const QWidget& board, QPoint point) {
    return board.parentWidget() ? point + board.pos() : point;
}
