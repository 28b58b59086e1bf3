#include "platform/PictureMemory.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

constexpr QImage::Format PictureFormat = QImage::Format_RGB32;

// Each picture laid out on the memory holds a share of it until the picture and all its
// copies are gone.
void ReleaseShare(void* share) {
    delete static_cast<std::shared_ptr<uchar[]>*>(share);
}

// Black where the picture reaches beyond the rows and columns it kept.
void BlackenBeyond(QImage& picture, QSize kept) {
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const int first = y < kept.height() ? std::min(kept.width(), picture.width()) : 0;
        std::fill(row + first, row + picture.width(), qRgb(0, 0, 0));
    }
}

// The old picture's rows where they still fit, black beyond them.
void CopyOntoBlack(const QImage& old, QImage& resized) {
    const int width = std::min(old.width(), resized.width());
    const int height = std::min(old.height(), resized.height());
    for (int y = 0; y < height; ++y)
        std::memcpy(resized.scanLine(y), old.constScanLine(y), std::size_t(width) * sizeof(QRgb));
    BlackenBeyond(resized, QSize(width, height));
}

// A picture larger than its screen is being made larger step by step, as only a program can do:
// an eighth more leaves room for the next steps.
QSize WithRoomToGrow(QSize pixels) {
    return pixels + pixels / 8;
}

} // namespace

QImage TPictureMemory::Resized(const QImage& old, QSize pixels, qreal ratio, QSize room) {
    const bool sameKind = old.format() == PictureFormat && old.devicePixelRatio() == ratio;
    const bool inPlace = sameKind && HoldsOnly(old) && Fits(pixels);
    if (!inPlace)
        Reserve(pixels, room);
    QImage resized = PictureOn(pixels, ratio);
    if (inPlace) {
        BlackenBeyond(resized, old.size());
    } else if (sameKind) {
        CopyOntoBlack(old, resized);
    } else {
        resized.fill(Qt::black);
        QPainter(&resized).drawImage(0, 0, old);
    }
    return resized;
}

bool TPictureMemory::HoldsOnly(const QImage& picture) const {
    return Bits && picture.constBits() == Bits.get() && picture.isDetached();
}

bool TPictureMemory::Fits(QSize pixels) const {
    return pixels.width() <= Capacity.width() && pixels.height() <= Capacity.height();
}

// Left uninitialised, the memory costs nothing until a picture's rows reach it.
void TPictureMemory::Reserve(QSize pixels, QSize room) {
    Capacity = WithRoomToGrow(pixels).expandedTo(room);
    Bits.reset(new uchar[std::size_t(Capacity.width()) * Capacity.height() * sizeof(QRgb)]);
}

QImage TPictureMemory::PictureOn(QSize pixels, qreal ratio) const {
    QImage picture(Bits.get(), pixels.width(), pixels.height(),
                   qsizetype(Capacity.width()) * qsizetype(sizeof(QRgb)), PictureFormat,
                   ReleaseShare, new std::shared_ptr<uchar[]>(Bits));
    picture.setDevicePixelRatio(ratio);
    return picture;
}
