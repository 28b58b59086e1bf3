/*
 * Turns a piece's vector shape into a picture and a hard-edged mask of the same size. RenderPiece
 * has the shape drawn enlarged on a transparent ground, sums the drawing block by block for one
 * row of the cell at a time, and averages each block into one pixel. The averaged alpha then
 * decides both the picture's pixel and the mask's, so the two agree at the edge.
 */
#include "ChessBrd/view/PieceRenderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// A pixel joins the silhouette when the piece covers at least half of it.
constexpr int OpaqueCoverage = 128;

QPen RoundPen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The gradient's coordinates are in the shape's units, because the painter is already scaled when
// it fills. The highlight stays flat up to x = 8 + 0.35 * 24 = 16.4, then fades to the shadow at x
// = 32.
QLinearGradient BodyShading(const TPieceStyle& style) {
    QLinearGradient shading(8, 0, 32, 0);
    shading.setColorAt(0, style.Highlight);
    shading.setColorAt(0.35, style.Highlight);
    shading.setColorAt(1, style.Shadow);
    return shading;
}

QImage DrawLarge(const TPieceShape& shape, const TPieceStyle& style, int cellPixels,
                 int supersampling) {
    const int side = cellPixels * supersampling;
    QImage large(side, side, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / CellUnits, side / CellUnits);
    painter.fillPath(shape.Body, BodyShading(style));
    painter.save();
    // Details are clipped to the body so that their strokes cannot widen the silhouette. The
    // outline comes last and unclipped: it covers the details' ends, and its outer half counts
    // towards the coverage.
    painter.setClipPath(shape.Body);
    painter.strokePath(shape.Details, RoundPen(style.Detail, style.DetailWidth));
    painter.restore();
    painter.strokePath(shape.Body, RoundPen(style.Outline, style.OutlineWidth));
    return large;
}

// The sums of each channel over one cell's row of blocks: `supersampling` rows of the large
// drawing, each block `supersampling` pixels wide.
using TChannelSums = std::array<int, 4>;

void AddBlockRows(const QImage& large, int top, int supersampling,
                  std::vector<TChannelSums>& sums) {
    // The caller reuses the sums for each row, so they must start from zero here.
    std::fill(sums.begin(), sums.end(), TChannelSums{});
    for (int y = top; y < top + supersampling; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(large.constScanLine(y));
        for (std::size_t block = 0; block < sums.size(); ++block)
            for (int k = 0; k < supersampling; ++k) {
                const QRgb pixel = row[int(block) * supersampling + k];
                sums[block][0] += qRed(pixel);
                sums[block][1] += qGreen(pixel);
                sums[block][2] += qBlue(pixel);
                sums[block][3] += qAlpha(pixel);
            }
    }
}

// Box filter over premultiplied pixels, so coverage and colour average together.
QRgb Average(const TChannelSums& sums, int samples) {
    // Adding half the divisor rounds to nearest. With 64 samples of which 32 are opaque, alpha is
    // (8160 + 32) / 64 = 128, which just reaches OpaqueCoverage.
    return qRgba((sums[0] + samples / 2) / samples, (sums[1] + samples / 2) / samples,
                 (sums[2] + samples / 2) / samples, (sums[3] + samples / 2) / samples);
}

} // namespace

TPieceStyle WhitePieceStyle() {
    return {QColor(255, 255, 255),
            QColor(196, 196, 196),
            QColor(16, 16, 16),
            QColor(24, 24, 24),
            1.5,
            1.2};
}

// The details are light here, so that they stand out against the dark body.
TPieceStyle BlackPieceStyle() {
    return {
        QColor(88, 88, 88), QColor(22, 22, 22), QColor(0, 0, 0), QColor(210, 210, 210), 1.5, 1.0};
}

TPieceCell RenderPiece(const TPieceShape& shape, const TPieceStyle& style, int cellPixels,
                       int supersampling) {
    const QImage large = DrawLarge(shape, style, cellPixels, supersampling);
    TPieceCell cell{QImage(cellPixels, cellPixels, QImage::Format_RGB32),
                    QImage(cellPixels, cellPixels, QImage::Format_RGB32)};
    std::vector<TChannelSums> sums(cellPixels);
    const int samples = supersampling * supersampling;
    for (int y = 0; y < cellPixels; ++y) {
        // At 8 samples a side, row 1 of the cell reads rows 8 to 15 of the large drawing.
        AddBlockRows(large, y * supersampling, supersampling, sums);
        auto* picture = reinterpret_cast<QRgb*>(cell.Picture.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(cell.Mask.scanLine(y));
        for (int x = 0; x < cellPixels; ++x) {
            const QRgb covered = Average(sums[x], samples);
            const bool opaque = qAlpha(covered) >= OpaqueCoverage;
            // Inside the silhouette the picture holds the piece's own colour, never the ground.
            picture[x] = opaque ? qUnpremultiply(covered) | 0xff000000u : MagentaGround;
            mask[x] = opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return cell;
}
