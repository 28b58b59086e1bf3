/*
 * Builds piece sets and patterns out of computed colours, so that a test can tell from a pixel
 * what was drawn there, and finds the first pixel that changed between two pictures.
 */
#include "BoardPixels.h"

#include <QPainter>

QRgb PieceColor(int k) {
    // For k = 0..11 red runs from 10 to 230 in steps of 20, so no two colours are equal and each
    // part fits a byte.
    return qRgb(10 + 20 * k, 230 - 15 * k, 60 + 13 * k);
}

TBitmap MakePieceSet(int edge, int inset) {
    QImage sheet(6 * edge, 4 * edge, QImage::Format_RGB32);
    sheet.fill(Magenta);
    QPainter painter(&sheet);
    for (int color = 0; color < 2; ++color)
        for (int piece = 0; piece < 6; ++piece) {
            // Each colour takes a row of pictures above a row of masks: with edge 40, picture 7
            // lies at (40, 80) and its mask at (40, 120).
            const QRect cell(piece * edge, 2 * color * edge, edge, edge);
            const QRect shape = cell.adjusted(inset, inset, -inset, -inset);
            painter.fillRect(cell.translated(0, edge), Qt::white);
            painter.fillRect(shape, QColor(PieceColor(6 * color + piece)));
            painter.fillRect(shape.translated(0, edge), Qt::black);
        }
    painter.end();
    return TBitmap(sheet);
}

TBitmap MakePattern(int width, int height) {
    QImage pattern(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pattern.setPixel(x, y, qRgb(30 * x, 40 * y, 77));
    return TBitmap(pattern);
}

std::string FirstDifferenceOutside(const QImage& now, const QImage& before, const QRegion& area) {
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (!area.contains(QPoint(x, y)) && now.pixel(x, y) != before.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}
