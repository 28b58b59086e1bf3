/*
 * Shows the dragged picture as a child widget of the window. Choose stores picture and hot spot,
 * ShowOver creates the overlay, MoveTo shifts it, and End removes it.
 */
#include "platform/DragImage.h"

#include <QPainter>

namespace {

// Draws the dragged picture; transparent around it and to the mouse.
class TDragOverlay : public QWidget {
public:
    TDragOverlay(QWidget* window, const QImage& picture) : QWidget(window), Picture(picture) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName("DragImage");
        resize(picture.deviceIndependentSize().toSize());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, Picture); }

private:
    QImage Picture;
};

} // namespace

TDragImage::~TDragImage() {
    End();
}

void TDragImage::Choose(const QImage& image, QPoint hotSpot) {
    End();
    Picture = image;
    HotSpot = hotSpot;
    Active = true;
}

void TDragImage::ShowOver(QWidget* window, QPoint at) {
    if (!Active || !window)
        return;
    RemoveOverlay();
    Overlay = new TDragOverlay(window, Picture);
    // With the hot spot at (16, 16), a pointer at (100, 80) puts the overlay's corner at (84, 64).
    Overlay->move(at - HotSpot);
    Overlay->raise();
    Overlay->show();
    RepaintWindow(Overlay->geometry());
}

void TDragImage::MoveTo(QPoint at) {
    if (!Active)
        return;
    if (Overlay) {
        const QRect before = Overlay->geometry();
        Overlay->move(at - HotSpot);
        // One repaint over both places erases the old image and draws the new one together.
        RepaintWindow(before.united(Overlay->geometry()));
    }
    if (MoveTrace)
        MoveTrace(at);
}

void TDragImage::End() {
    RemoveOverlay();
    Active = false;
}

void TDragImage::RemoveOverlay() {
    // Also null once the window has been destroyed and taken its child overlay with it.
    if (!Overlay)
        return;
    // Area and parent are read first, as the overlay is gone when the window repaints.
    const QRect covered = Overlay->geometry();
    QWidget* window = Overlay->parentWidget();
    delete Overlay;
    window->repaint(covered);
}

void TDragImage::RepaintWindow(const QRect& area) {
    Overlay->parentWidget()->repaint(area);
}
