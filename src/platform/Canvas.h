#pragma once

#include "platform/Font.h"
#include "platform/Types.h"

#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class TBitmap;
class TImageList;

// Drawing on a control's picture. Every call paints into the picture at once and then reports
// the area it may have changed, so that the control can bring that area to the screen.
// Lines leave out their end pixel, so that a line to (x, y) followed by a line from (x, y)
// draws every pixel once. Positions and sizes are the control's pixels whatever the picture's
// device pixel ratio: a one-pixel line is as many device pixels wide as the ratio, and text
// is drawn at the device's size.
class TCanvas {
public:
    using TChangedHandler = std::function<void(const QRect& area)>;

    TCanvas(QImage& surface, TChangedHandler changed);

    TPen Pen;
    TColor BrushColor = clWhite;
    Qt::BrushStyle BrushStyle = Qt::SolidPattern;
    TFont Font;
    // How bitmaps combine with what is already there.
    QPainter::CompositionMode CopyMode = QPainter::CompositionMode_Source;
    // Text over what is there, or in a box of the brush colour.
    bool TransparentText = false;

    // A stack of the whole drawing state: pen, brush, font, modes and clip region.
    void Save();
    void Restore();

    // The clip region; without one, the whole picture can be drawn on.
    void SetClipRect(const QRect& rect);
    void IntersectClipRect(const QRect& rect);
    void ExcludeClipRect(const QRect& rect);
    void ResetClip();
    QRegion ClipRegion() const;

    void FillRect(const QRect& rect);
    void FillClip();
    // An ellipse in the rectangle, its outline (the pen) inside it too, its inside filled with
    // the brush; the edges are smoothed.
    void Ellipse(const QRect& rect);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const QPoint> points);
    // Separate lines in one go, each as from a MoveTo to a LineTo.
    void LineSegments(std::span<const QLine> lines);

    void TextOut(int x, int y, const QString& text);
    int TextHeight(const QString& text) const;
    int TextWidth(const QString& text) const;

    void Draw(int x, int y, const TBitmap& bitmap);
    // Repeats the bitmap over the whole picture from its top-left corner, through the clip.
    void TileBitmap(const TBitmap& bitmap);
    void DrawImage(int x, int y, const TImageList& images, int index);

private:
    struct TState {
        TPen Pen;
        TColor BrushColor;
        Qt::BrushStyle BrushStyle;
        TFont Font;
        QPainter::CompositionMode CopyMode;
        bool TransparentText;
        std::optional<QRegion> Clip;
    };

    struct TResolvedFont {
        TFont Font;
        QFont QtFont;
        QFontMetrics Metrics;
    };

    const TResolvedFont& Resolved() const;
    QRect SurfaceRect() const {
        return QRect(QPoint(0, 0), Surface.deviceIndependentSize().toSize());
    }
    QBrush Brush() const { return QBrush(ToQColor(BrushColor), BrushStyle); }
    // Runs one drawing on a painter set up with the clip, then reports the area it touched.
    void PaintOn(const QRect& bounds, const std::function<void(QPainter&)>& drawing);
    QRect LineBounds(std::span<const QLine> lines) const;
    void DrawLineWithoutEnd(QPainter& painter, const QLine& line) const;

    QImage& Surface;
    TChangedHandler Changed;
    std::optional<QRegion> Clip;
    QPoint PenPos;
    std::vector<TState> SavedStates;
    mutable std::optional<TResolvedFont> LastFont;
};
