#pragma once

#include "platform/Canvas.h"
#include "platform/DragControl.h"

#include <QImage>
#include <QWidget>

// A control that draws into a picture of its own: every drawing call paints into that picture
// at once, and the window system's paint requests only copy it to the screen. Tests read
// its pixels. The picture has the screen's device pixel ratio r: drawing is given in the
// control's pixels, each of which the picture holds as r x r of the screen's.
class TGraphicControl : public TDragControl {
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget* parent = nullptr);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetWidth(int width) { resize(width, height()); }
    void SetHeight(int height) { resize(width(), height); }
    void SetBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }

    // Stored settings are applied between these two calls; while loading, the control's own
    // painting and other start-up work hold back.
    void BeginLoading() { Loading = true; }
    void EndLoading();
    bool IsLoading() const { return Loading; }

    // A control placed in a form editor shows itself but runs nothing.
    void SetDesigning(bool designing) { Designing = designing; }
    bool IsDesigning() const { return Designing; }

    // The control's picture, the size of the control at its device pixel ratio.
    const QImage& Surface() const { return Picture; }

    // Draws into the picture at once and brings what changed to the screen.
    TCanvas& Canvas();
    // Asks for a full repaint at the next paint request.
    void Invalidate();

protected:
    // The control's full repaint; runs on the first show, after a change of size and whenever
    // the control asks for it.
    virtual void Paint() {}
    // Runs once the stored settings have been applied.
    virtual void Loaded() {}

    QImage& MutableSurface() { return Picture; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Follows the control's size and its screen's device pixel ratio; a new ratio asks for a
    // full repaint, as the picture until then is the old one stretched.
    void MatchSurface();

    QImage Picture;
    TCanvas FCanvas{Picture, [this](const QRect& area) { update(area); }};
    bool Loading = false;
    bool Designing = false;
    bool PaintPending = true;
};
