/*
 * Renders the pieces cell by cell into one image, with PlaceRow filling two rows per colour: the
 * pictures and, right below them, their masks.
 */
#include "ChessBrd/view/PieceSheet.h"

#include "ChessBrd/view/PieceRenderer.h"

#include <QPainter>

namespace {

void PlaceRow(QPainter& painter, int pictureRow, const TPieceStyle& style, int cellPixels,
              int supersampling) {
    // The column number is cast to a PieceKind, so the order of that enumeration is the order of
    // the columns, and SheetColumns must not exceed PieceKindCount.
    for (int column = 0; column < SheetColumns; ++column) {
        const TPieceCell cell =
            RenderPiece(ShapeOf(static_cast<PieceKind>(column)), style, cellPixels, supersampling);
        const int left = column * cellPixels;
        painter.drawImage(left, pictureRow * cellPixels, cell.Picture);
        painter.drawImage(left, (pictureRow + 1) * cellPixels, cell.Mask);
    }
}

} // namespace

QImage DrawPieceSheet(int cellPixels, int supersampling) {
    QImage sheet(SheetColumns * cellPixels, SheetRows * cellPixels, QImage::Format_RGB32);
    QPainter painter(&sheet);
    PlaceRow(painter, 0, WhitePieceStyle(), cellPixels, supersampling);
    PlaceRow(painter, 2, BlackPieceStyle(), cellPixels, supersampling);
    return sheet;
}
