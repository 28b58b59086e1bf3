#include "platform/GraphicControl.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

// The old picture's rows where they still fit, black beyond them: what drawing the old picture
// on a black one gives, without filling the part that is copied over at once.
void CopyOntoBlack(const QImage& old, QImage& resized) {
    const int width = std::min(old.width(), resized.width());
    const int height = std::min(old.height(), resized.height());
    for (int y = 0; y < resized.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(resized.scanLine(y));
        const int kept = y < height ? width : 0;
        if (kept > 0)
            std::memcpy(row, old.constScanLine(y), std::size_t(kept) * sizeof(QRgb));
        std::fill(row + kept, row + resized.width(), qRgb(0, 0, 0));
    }
}

} // namespace

TGraphicControl::TGraphicControl(QWidget* parent) : TDragControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    MatchSurface();
}

void TGraphicControl::EndLoading() {
    Loading = false;
    Loaded();
}

// A hidden control learns of a new size only when it is shown, so the picture follows the
// control's size before anything is drawn.
TCanvas& TGraphicControl::Canvas() {
    MatchSurface();
    return FCanvas;
}

void TGraphicControl::Invalidate() {
    PaintPending = true;
    update();
}

void TGraphicControl::paintEvent(QPaintEvent* event) {
    MatchSurface();
    if (PaintPending) {
        PaintPending = false;
        Paint();
    }
    const QRect area = event->rect();
    const qreal ratio = Picture.devicePixelRatio();
    QPainter(this).drawImage(area, Picture,
                             QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

// A new size is drawn at the next paint request, as a change of size asks for an ordinary
// repaint rather than drawing at once.
void TGraphicControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    MatchSurface();
    PaintPending = true;
    update();
}

void TGraphicControl::MatchSurface() {
    const qreal ratio = devicePixelRatio();
    const QSize pixels = (QSizeF(size().expandedTo(QSize(1, 1))) * ratio).toSize();
    if (Picture.size() == pixels && Picture.devicePixelRatio() == ratio)
        return;
    if (!Picture.isNull() && Picture.devicePixelRatio() != ratio) {
        PaintPending = true;
        update();
    }
    QImage resized(pixels, QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    if (Picture.format() == QImage::Format_RGB32 && Picture.devicePixelRatio() == ratio) {
        CopyOntoBlack(Picture, resized);
    } else {
        resized.fill(Qt::black);
        QPainter(&resized).drawImage(0, 0, Picture);
    }
    Picture = std::move(resized);
}
