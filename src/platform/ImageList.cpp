#include "platform/ImageList.h"

#include <algorithm>

namespace {

// Masks are meant to be pure black and white; a grey pixel counts as the nearer of the two, so
// a mask smoothed by some editor does not leave the picture's ground around a piece.
bool IsTransparentMaskPixel(QRgb pixel) {
    return qGray(pixel) >= 128;
}

QImage JoinWithMask(const QImage& picture, const QImage& mask, QSize size) {
    QImage joined(size, QImage::Format_ARGB32_Premultiplied);
    joined.fill(Qt::transparent);
    const QImage colours = picture.convertToFormat(QImage::Format_RGB32);
    const QImage shape = mask.convertToFormat(QImage::Format_RGB32);
    const int width = std::min({size.width(), colours.width(), shape.width()});
    const int height = std::min({size.height(), colours.height(), shape.height()});
    for (int y = 0; y < height; ++y) {
        const auto* colourRow = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
        const auto* shapeRow = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        auto* joinedRow = reinterpret_cast<QRgb*>(joined.scanLine(y));
        for (int x = 0; x < width; ++x)
            if (!IsTransparentMaskPixel(shapeRow[x]))
                joinedRow[x] = colourRow[x] | 0xff000000u;
    }
    return joined;
}

} // namespace

TImageList::TImageList(int width, int height) : ImageWidth(width), ImageHeight(height) {}

void TImageList::Clear() {
    Images.clear();
}

void TImageList::SetSize(int width, int height) {
    Clear();
    ImageWidth = width;
    ImageHeight = height;
}

int TImageList::Add(const QImage& picture, const QImage& mask) {
    const bool empty = ImageWidth <= 0 || ImageHeight <= 0;
    Images.push_back(empty ? QImage()
                           : JoinWithMask(picture, mask, QSize(ImageWidth, ImageHeight)));
    return Count() - 1;
}

void TImageList::Draw(QPainter& painter, int x, int y, int index) const {
    if (!Holds(index) || Images[index].isNull())
        return;
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(x, y, Images[index]);
    painter.setCompositionMode(mode);
}

QImage TImageList::MaskedImage(int index) const {
    return Holds(index) ? Images[index].convertToFormat(QImage::Format_ARGB32) : QImage();
}
