#include "IndexedSheet.h"

#include "ChessBrd/view/PieceRenderer.h"
#include "ChessBrd/view/PieceSheet.h"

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

} // namespace

QImage BuildPieceSheet(int cellPixels) {
    return DrawPieceSheet(cellPixels, SheetSupersampling)
        .convertToFormat(QImage::Format_Indexed8, SheetPalette(), Qt::ThresholdDither);
}
