/*
 * Holds one QImage and replaces or repaints it when resized, loaded or copied into.
 */
#include "platform/Bitmap.h"

#include <QPainter>

TBitmap::TBitmap(int width, int height) {
    SetSize(width, height);
}

void TBitmap::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        // A size without area leaves the null picture that Empty() reports.
        Picture = QImage();
        return;
    }
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    // Going from 10x10 to 15x8 keeps the top left 10x8; a null picture draws nothing.
    QPainter(&resized).drawImage(0, 0, Picture);
    Picture = std::move(resized);
}

bool TBitmap::LoadFromResource(const QString& name) {
    QImage loaded(":/" + name + ".bmp");
    // A failed load leaves the old picture.
    if (loaded.isNull())
        return false;
    Picture = std::move(loaded);
    return true;
}

void TBitmap::CopyRect(const QRect& dest, const TBitmap& source, const QRect& sourceRect) {
    if (Empty() || source.Empty())
        return;
    // A painter cannot draw into palette pictures.
    if (Picture.format() == QImage::Format_Indexed8 || Picture.depth() == 1)
        Picture = Picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&Picture);
    // Replaces pixels, alpha included, instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(dest, source.Image(), sourceRect);
}
