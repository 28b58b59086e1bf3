#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

// An image dragged over a window: a picture with a hot spot, drawn by a child widget that
// lies over the whole window's content and lets the mouse through. Every move repaints the
// window at once where the image was and where it is, so a move shows on screen even while
// no events are processed, and nothing of the window is left behind under the image.
// An image drag is active from the choice of an image until its end.
class TDragImage {
public:
    TDragImage() = default;
    TDragImage(const TDragImage&) = delete;
    TDragImage& operator=(const TDragImage&) = delete;
    ~TDragImage();

    // Begins an image drag; a null image drags nothing visible. An image covers its size
    // divided by its device pixel ratio; the hot spot is in the window's pixels.
    void Choose(const QImage& image, QPoint hotSpot);
    bool Dragging() const { return Active; }
    // Shows the image over `window` with its hot spot at `at`, in the window's coordinates.
    void ShowOver(QWidget* window, QPoint at);
    void MoveTo(QPoint at);
    // Hides the image and ends the image drag.
    void End();

    // Called with the hot spot's position on every move; tests follow a drag or an animation
    // with it.
    static inline std::function<void(QPoint)> MoveTrace;

private:
    void RemoveOverlay();
    void RepaintWindow(const QRect& area);

    QImage Picture;
    QPoint HotSpot;
    bool Active = false;
    QPointer<QWidget> Overlay;
};
