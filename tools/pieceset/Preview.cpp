/*
 * Shows a piece-set sheet as it looks on the board. The pieces are first copied through their
 * masks onto one image of light and dark squares, and that image is then laid out at three sizes.
 * The sheet must have cells of CellPixels, as all offsets are counted in them.
 */
#include "Preview.h"

#include "ChessBrd/view/PieceRenderer.h"
#include "ChessBrd/view/PieceSheet.h"

#include <QPainter>

namespace {

const QRgb LightSquare = qRgb(192, 192, 192);
const QRgb DarkSquare = qRgb(128, 128, 128);

void DrawThroughMask(QImage& target, const QImage& sheet, int column, int pictureRow,
                     QPoint corner) {
    const QPoint picture(column * CellPixels, pictureRow * CellPixels);
    // Each mask lies one cell below its picture; black mask pixels are copied, and white ones
    // leave the square's colour.
    const QPoint mask = picture + QPoint(0, CellPixels);
    for (int y = 0; y < CellPixels; ++y)
        for (int x = 0; x < CellPixels; ++x)
            if (qGray(sheet.pixel(mask + QPoint(x, y))) < 128)
                target.setPixel(corner + QPoint(x, y), sheet.pixel(picture + QPoint(x, y)));
}

// Rows: White on light, White on dark, Black on light, Black on dark.
QImage PiecesOnSquares(const QImage& sheet) {
    QImage squares(SheetColumns * CellPixels, SheetRows * CellPixels, QImage::Format_RGB32);
    for (int row = 0; row < SheetRows; ++row) {
        const QRgb ground = row % 2 == 0 ? LightSquare : DarkSquare;
        // Integer division pairs the rows: 0 and 1 take the White pictures in sheet row 0, 2 and 3
        // the Black ones in row 2.
        const int pictureRow = row / 2 * 2;
        for (int column = 0; column < SheetColumns; ++column) {
            const QPoint corner(column * CellPixels, row * CellPixels);
            // The temporary painter ends with this statement, before the pixels are set directly.
            QPainter(&squares).fillRect(QRect(corner, QSize(CellPixels, CellPixels)),
                                        QColor(ground));
            DrawThroughMask(squares, sheet, column, pictureRow, corner);
        }
    }
    return squares;
}

QImage Enlarged(const QImage& image, int factor) {
    // Fast transformation repeats pixels without blending, so single pixels stay visible.
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QImage RenderPreview(const QImage& sheet) {
    const QImage squares = PiecesOnSquares(sheet.convertToFormat(QImage::Format_RGB32));
    const QImage large = Enlarged(squares, 4);
    const QImage twice = Enlarged(squares, 2);
    QImage preview(large.width(), large.height() + twice.height(), QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    painter.drawImage(0, 0, large);
    painter.drawImage(0, large.height(), twice);
    painter.drawImage(twice.width() + CellPixels, large.height(), squares);
    return preview;
}
