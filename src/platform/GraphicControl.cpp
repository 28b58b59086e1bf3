#include "platform/GraphicControl.h"

#include <QPaintEvent>
#include <QPainter>

TGraphicControl::TGraphicControl(QWidget* parent) : TDragControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    MatchSurfaceToSize();
}

void TGraphicControl::EndLoading() {
    Loading = false;
    Loaded();
}

// A hidden control learns of a new size only when it is shown, so the picture follows the
// control's size before anything is drawn.
TCanvas& TGraphicControl::Canvas() {
    MatchSurfaceToSize();
    return FCanvas;
}

void TGraphicControl::Invalidate() {
    PaintPending = true;
    update();
}

void TGraphicControl::paintEvent(QPaintEvent* event) {
    if (PaintPending) {
        PaintPending = false;
        Paint();
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), Picture, event->rect());
}

// A new size is drawn at the next paint request, as a change of size asks for an ordinary
// repaint rather than drawing at once.
void TGraphicControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    MatchSurfaceToSize();
    PaintPending = true;
    update();
}

void TGraphicControl::MatchSurfaceToSize() {
    if (Picture.size() == size())
        return;
    QImage resized(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    resized.fill(Qt::black);
    QPainter(&resized).drawImage(0, 0, Picture);
    Picture = std::move(resized);
}
