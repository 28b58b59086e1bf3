/*
 * Keeps a list of equally sized pieces, each joined from a picture and a mask into one image with
 * transparency. Add brings a piece to the list's size in device pixels, and Draw and MaskedImage
 * fetch it by index. Pieces without an image keep their place, so indexes stay the same in a
 * Scaled copy.
 */
#include "platform/ImageList.h"

#include <algorithm>

namespace {

// Masks are meant to be pure black and white; a grey pixel counts as the nearer of the two, so
// a mask smoothed by some editor does not leave the picture's ground around a piece.
bool IsTransparentMaskPixel(QRgb pixel) {
    // Grey 128 is transparent, 127 belongs to the shape.
    return qGray(pixel) >= 128;
}

// Transparent pixels are zero in every channel, so smoothing mixes no colour of the
// picture's ground into the edge of the shape.
QImage JoinWithMask(const QImage& picture, const QImage& mask) {
    QImage joined(picture.size(), QImage::Format_ARGB32_Premultiplied);
    joined.fill(Qt::transparent);
    const QImage colours = picture.convertToFormat(QImage::Format_RGB32);
    const QImage shape = mask.convertToFormat(QImage::Format_RGB32);
    // Where the mask is smaller than the picture, the part beyond it stays transparent.
    const int width = std::min(colours.width(), shape.width());
    const int height = std::min(colours.height(), shape.height());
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

void TImageList::SetSize(int width, int height, qreal pixelRatio) {
    // Pieces already held were made for the old size and ratio, so they are dropped.
    Clear();
    ImageWidth = width;
    ImageHeight = height;
    Ratio = pixelRatio;
}

QSize TImageList::DevicePixels() const {
    // A 16 x 16 piece at ratio 1.5 takes 24 x 24 pixels.
    return (QSizeF(ImageWidth, ImageHeight) * Ratio).toSize();
}

int TImageList::Add(const QImage& picture, const QImage& mask) {
    const QSize pixels = DevicePixels();
    if (pixels.isEmpty()) {
        // An empty size still takes up an index, so later pieces keep their numbers.
        Images.emplace_back();
        return Count() - 1;
    }
    QImage joined = JoinWithMask(picture, mask);
    // Scaled after joining, so smoothing gives the edges partial transparency.
    if (joined.size() != pixels)
        joined = joined.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    joined.setDevicePixelRatio(Ratio);
    Images.push_back(std::move(joined));
    return Count() - 1;
}

void TImageList::Draw(QPainter& painter, int x, int y, int index) const {
    if (!Holds(index) || Images[index].isNull())
        return;
    const QPainter::CompositionMode mode = painter.compositionMode();
    // Transparent pixels must leave the ground alone; under CompositionMode_Source they would
    // overwrite it. The caller's mode is put back afterwards.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(x, y, Images[index]);
    painter.setCompositionMode(mode);
}

QImage TImageList::MaskedImage(int index) const {
    return Holds(index) ? Images[index].convertToFormat(QImage::Format_ARGB32) : QImage();
}

TImageList TImageList::Scaled(int width, int height, qreal pixelRatio) const {
    TImageList scaled(width, height);
    scaled.Ratio = pixelRatio;
    const QSize pixels = scaled.DevicePixels();
    for (const QImage& image : Images) {
        if (image.isNull() || pixels.isEmpty()) {
            scaled.Images.emplace_back();
            continue;
        }
        // Fast scaling picks existing pixels and blends none, so the pieces gain no new colours or
        // half-transparent edges.
        QImage resized = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        resized.setDevicePixelRatio(pixelRatio);
        scaled.Images.push_back(std::move(resized));
    }
    return scaled;
}
