#include "PieceSheet.h"

#include "PieceRenderer.h"

#include <QPainter>

namespace {

// The pieces are drawn in greys only, so a grey ramp plus the magenta ground holds every
// colour of the sheet without visible loss.
QList<QRgb> SheetPalette() {
    QList<QRgb> palette;
    const int greys = 255;
    for (int i = 0; i < greys; ++i) {
        const int level = (i * 255 + (greys - 1) / 2) / (greys - 1);
        palette.append(qRgb(level, level, level));
    }
    palette.append(MagentaGround);
    return palette;
}

void PlaceRow(QPainter& painter, int pictureRow, const TPieceStyle& style, int cellPixels) {
    for (int column = 0; column < SheetColumns; ++column) {
        const TPieceCell cell =
            RenderPiece(ShapeOf(static_cast<PieceKind>(column)), style, cellPixels);
        const int left = column * cellPixels;
        painter.drawImage(left, pictureRow * cellPixels, cell.Picture);
        painter.drawImage(left, (pictureRow + 1) * cellPixels, cell.Mask);
    }
}

} // namespace

QImage BuildPieceSheet(int cellPixels) {
    QImage sheet(SheetColumns * cellPixels, SheetRows * cellPixels, QImage::Format_RGB32);
    QPainter painter(&sheet);
    PlaceRow(painter, 0, WhitePieceStyle(), cellPixels);
    PlaceRow(painter, 2, BlackPieceStyle(), cellPixels);
    painter.end();
    return sheet.convertToFormat(QImage::Format_Indexed8, SheetPalette(), Qt::ThresholdDither);
}
