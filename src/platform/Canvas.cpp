/*
 * Draws shapes, lines, text and pictures on an image that belongs to someone else. Each drawing
 * method works out the rectangle it may touch and hands it to PaintOn with the drawing itself;
 * PaintOn applies the clip, opens a painter for that one call and reports the area changed. Pen,
 * brush, font, copy mode and clip live in the canvas between calls, and Save and Restore stack
 * them.
 */
#include "platform/Canvas.h"

#include "platform/Bitmap.h"
#include "platform/ImageList.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The rectangle with both points as corners, both included.
QRect Spanning(QPoint a, QPoint b) {
    // QRect takes its corners as top left and bottom right, both inside: (7,5) and (2,5) give a
    // rectangle 6 wide and 1 high.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The last pixel a line from `from` to `to` draws when its end pixel is left out.
QPoint PixelBeforeEnd(QPoint from, QPoint to) {
    // Steps back one pixel along the longer axis: from (0,0) to (6,3) takes 6 steps, so (1,1)
    // comes off and (5,2) is left. The points must differ, or steps is 0; LineSegments leaves out
    // such lines.
    const QPoint delta = to - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    return to - QPoint(int(std::lround(double(delta.x()) / steps)),
                       int(std::lround(double(delta.y()) / steps)));
}

} // namespace

TCanvas::TCanvas(QImage& surface, TChangedHandler changed)
    : Surface(surface), Changed(std::move(changed)) {}

void TCanvas::Save() {
    // The pen position is not part of the saved state, so Restore leaves it where the last line
    // ended.
    SavedStates.push_back({Pen, BrushColor, BrushStyle, Font, CopyMode, TransparentText, Clip});
}

void TCanvas::Restore() {
    if (SavedStates.empty())
        return;
    // A reference into the stack, so the entry may be popped only after the last field is taken.
    TState& state = SavedStates.back();
    Pen = state.Pen;
    BrushColor = state.BrushColor;
    BrushStyle = state.BrushStyle;
    Font = state.Font;
    CopyMode = state.CopyMode;
    TransparentText = state.TransparentText;
    Clip = std::move(state.Clip);
    SavedStates.pop_back();
}

void TCanvas::SetClipRect(const QRect& rect) {
    Clip = QRegion(rect);
}

void TCanvas::IntersectClipRect(const QRect& rect) {
    Clip = ClipRegion().intersected(rect);
}

void TCanvas::ExcludeClipRect(const QRect& rect) {
    Clip = ClipRegion().subtracted(QRegion(rect));
}

void TCanvas::ResetClip() {
    Clip.reset();
}

QRegion TCanvas::ClipRegion() const {
    // No clip means the whole surface, whereas a clip that is set but empty lets nothing through.
    return Clip.value_or(QRegion(SurfaceRect()));
}

void TCanvas::PaintOn(const QRect& bounds, const std::function<void(QPainter&)>& drawing) {
    // The bounds must cover all that the drawing touches, since they decide whether it runs and
    // what is reported, but do not clip it. On a 100x100 surface, a 20x20 rectangle at (90,90) is
    // reported as 10x10.
    QRect area = bounds.intersected(SurfaceRect());
    if (Clip)
        area = area.intersected(Clip->boundingRect());
    if (area.isEmpty())
        return;
    {
        // The inner block ends the painter before Changed is called, as an image can have only one
        // active painter and the handler may want to use it.
        QPainter painter(&Surface);
        if (Clip)
            painter.setClipRegion(*Clip);
        drawing(painter);
    }
    if (Changed)
        Changed(area);
}

void TCanvas::FillRect(const QRect& rect) {
    PaintOn(rect, [&](QPainter& painter) { painter.fillRect(rect, Brush()); });
}

void TCanvas::FillClip() {
    FillRect(SurfaceRect());
}

void TCanvas::Ellipse(const QRect& rect) {
    PaintOn(rect, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        // Qt centres the stroke on the outline, so the ellipse shrinks by half the pen: with a pen
        // of 2 in a 20x20 rectangle it spans 1 to 19 and its stroke just reaches the edges.
        const qreal inset = Pen.style() == Qt::NoPen ? 0 : Pen.widthF() / 2;
        painter.setPen(Pen);
        painter.setBrush(Brush());
        painter.drawEllipse(QRectF(rect).adjusted(inset, inset, -inset, -inset));
    });
}

QRect TCanvas::LineBounds(std::span<const QLine> lines) const {
    QRect bounds;
    for (const QLine& line : lines)
        if (!line.isNull())
            bounds = bounds.united(Spanning(line.p1(), line.p2()));
    if (bounds.isNull())
        return bounds;
    // Half the pen's width and one pixel to spare: a pen of 3 reaches 2, so a line in row 10 has
    // bounds from row 8 to 12.
    const int reach = Pen.width() / 2 + 1;
    return bounds.adjusted(-reach, -reach, reach, reach);
}

// A thin solid line along a row or a column is a one-pixel-wide rectangle, which Qt fills
// several times faster than it strokes the line.
void TCanvas::DrawLineWithoutEnd(QPainter& painter, const QLine& line) const {
    const QPoint last = PixelBeforeEnd(line.p1(), line.p2());
    // Width 0 counts as thin too, as Qt draws such a pen one pixel wide.
    const bool thinSolid = Pen.style() == Qt::SolidLine && Pen.widthF() <= 1;
    if (thinSolid && (line.dx() == 0 || line.dy() == 0))
        painter.fillRect(Spanning(line.p1(), last), Pen.brush());
    else
        painter.drawLine(line.p1(), last);
}

void TCanvas::MoveTo(int x, int y) {
    PenPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    const QLine line[] = {QLine(PenPos, QPoint(x, y))};
    LineSegments(line);
    PenPos = QPoint(x, y);
}

void TCanvas::Polyline(std::span<const QPoint> points) {
    std::vector<QLine> segments;
    // Starting at 1 makes no segment from an empty list or a single point, and then nothing is
    // painted.
    for (std::size_t i = 1; i < points.size(); ++i)
        segments.emplace_back(points[i - 1], points[i]);
    LineSegments(segments);
}

void TCanvas::LineSegments(std::span<const QLine> lines) {
    // One painter and one change report serve the whole batch.
    PaintOn(LineBounds(lines), [&](QPainter& painter) {
        painter.setPen(Pen);
        for (const QLine& line : lines)
            if (!line.isNull())
                DrawLineWithoutEnd(painter, line);
    });
}

// Resolving a font takes longer than drawing a few letters with it, so the last one is kept.
const TCanvas::TResolvedFont& TCanvas::Resolved() const {
    // The reference returned holds until a call made after Font has changed, which replaces the
    // entry.
    if (!LastFont || LastFont->Font != Font) {
        const QFont font = Font.ToQFont();
        LastFont.emplace(TResolvedFont{Font, font, QFontMetrics(font)});
    }
    return *LastFont;
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const QFont& font = Resolved().QtFont;
    const QFontMetrics& metrics = Resolved().Metrics;
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    // Slanted or swashed letters may ink a little beyond their box.
    const int overhang = metrics.height() / 2;
    PaintOn(box.adjusted(-overhang, 0, overhang, 0), [&](QPainter& painter) {
        if (!TransparentText)
            painter.fillRect(box, Brush());
        painter.setFont(font);
        painter.setPen(ToQColor(Font.Color));
        // The point given is the top left of the box, but Qt draws from the baseline: y 30 with an
        // ascent of 12 draws at 42.
        painter.drawText(x, y + metrics.ascent(), text);
    });
}

// The height of the font's character cell, whatever the text, as the text's box is that tall.
int TCanvas::TextHeight(const QString&) const {
    return Resolved().Metrics.height();
}

int TCanvas::TextWidth(const QString& text) const {
    return Resolved().Metrics.horizontalAdvance(text);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    PaintOn(QRect(QPoint(x, y), bitmap.Image().size()), [&](QPainter& painter) {
        painter.setCompositionMode(CopyMode);
        painter.drawImage(x, y, bitmap.Image());
    });
}

void TCanvas::TileBitmap(const TBitmap& bitmap) {
    if (bitmap.Empty())
        return;
    PaintOn(SurfaceRect(), [&](QPainter& painter) {
        painter.setCompositionMode(CopyMode);
        // The pattern starts at the surface's corner whatever the clip, so parts filled separately
        // join without a seam.
        painter.fillRect(SurfaceRect(), QBrush(bitmap.Image()));
    });
}

void TCanvas::DrawImage(int x, int y, const TImageList& images, int index) {
    if (index < 0 || index >= images.Count())
        return;
    PaintOn(QRect(x, y, images.Width(), images.Height()),
            [&](QPainter& painter) { images.Draw(painter, x, y, index); });
}
