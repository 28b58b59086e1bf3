#include "platform/GraphicControl.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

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
        PaintWithinPaintRequest(event->region());
    }
    // Only what the window system asks for: a move's two squares, not the rectangle around them.
    const qreal ratio = Picture.devicePixelRatio();
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area, Picture,
                          QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

// What the full repaint draws inside the request's region is copied to the screen by this
// request; asking again for it would copy the whole picture twice for every step of a resize.
void TGraphicControl::PaintWithinPaintRequest(const QRegion& requested) {
    ChangedWhilePainting = QRect();
    PaintingForRequest = true;
    Paint();
    PaintingForRequest = false;
    const QRegion unshown = QRegion(ChangedWhilePainting).subtracted(requested);
    if (!unshown.isEmpty())
        update(unshown);
}

void TGraphicControl::Changed(const QRect& area) {
    if (PaintingForRequest)
        ChangedWhilePainting |= area;
    else
        update(area);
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
    const QSize screenPixels = (QSizeF(screen()->size()) * ratio).toSize();
    Picture = Memory.Resized(Picture, pixels, ratio, screenPixels);
}
