#include "platform/Canvas.h"

#include "platform/Bitmap.h"
#include "platform/ImageList.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The last pixel a line from `from` to `to` draws when its end pixel is left out.
QPoint PixelBeforeEnd(QPoint from, QPoint to) {
    const QPoint delta = to - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    return to - QPoint(int(std::lround(double(delta.x()) / steps)),
                       int(std::lround(double(delta.y()) / steps)));
}

} // namespace

TCanvas::TCanvas(QImage& surface, TChangedHandler changed)
    : Surface(surface), Changed(std::move(changed)) {}

void TCanvas::Save() {
    SavedStates.push_back({Pen, BrushColor, BrushStyle, Font, CopyMode, TransparentText, Clip});
}

void TCanvas::Restore() {
    if (SavedStates.empty())
        return;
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
    return Clip.value_or(QRegion(SurfaceRect()));
}

void TCanvas::PaintOn(const QRect& bounds, const std::function<void(QPainter&)>& drawing) {
    QRect area = bounds.intersected(SurfaceRect());
    if (Clip)
        area = area.intersected(Clip->boundingRect());
    if (area.isEmpty())
        return;
    {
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

QRect TCanvas::LineBounds(std::span<const QPoint> points) const {
    QRect bounds;
    for (const QPoint& point : points)
        bounds = bounds.united(QRect(point, QSize(1, 1)));
    const int reach = Pen.width() / 2 + 1;
    return bounds.adjusted(-reach, -reach, reach, reach);
}

void TCanvas::MoveTo(int x, int y) {
    PenPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    const QPoint points[] = {PenPos, QPoint(x, y)};
    Polyline(points);
    PenPos = QPoint(x, y);
}

void TCanvas::Polyline(std::span<const QPoint> points) {
    if (points.size() < 2 || points.back() == points[points.size() - 2])
        return;
    std::vector<QPoint> drawn(points.begin(), points.end());
    drawn.back() = PixelBeforeEnd(points[points.size() - 2], points.back());
    PaintOn(LineBounds(points), [&](QPainter& painter) {
        painter.setPen(Pen);
        painter.drawPolyline(drawn.data(), int(drawn.size()));
    });
}

void TCanvas::LineSegments(std::span<const QLine> lines) {
    std::vector<QLine> drawn;
    std::vector<QPoint> ends;
    for (const QLine& line : lines) {
        if (line.p1() == line.p2())
            continue;
        drawn.emplace_back(line.p1(), PixelBeforeEnd(line.p1(), line.p2()));
        ends.push_back(line.p1());
        ends.push_back(line.p2());
    }
    if (drawn.empty())
        return;
    PaintOn(LineBounds(ends), [&](QPainter& painter) {
        painter.setPen(Pen);
        painter.drawLines(drawn.data(), int(drawn.size()));
    });
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const QFont font = Font.ToQFont();
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    const QRect inked = metrics.boundingRect(text).translated(x, y + metrics.ascent());
    PaintOn(box.united(inked), [&](QPainter& painter) {
        if (!TransparentText)
            painter.fillRect(box, Brush());
        painter.setFont(font);
        painter.setPen(ToQColor(Font.Color));
        painter.drawText(x, y + metrics.ascent(), text);
    });
}

// The height of the font's character cell, whatever the text, as the text's box is that tall.
int TCanvas::TextHeight(const QString&) const {
    return QFontMetrics(Font.ToQFont()).height();
}

int TCanvas::TextWidth(const QString& text) const {
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(text);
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
        painter.fillRect(SurfaceRect(), QBrush(bitmap.Image()));
    });
}

void TCanvas::DrawImage(int x, int y, const TImageList& images, int index) {
    if (index < 0 || index >= images.Count())
        return;
    PaintOn(QRect(x, y, images.Width(), images.Height()),
            [&](QPainter& painter) { images.Draw(painter, x, y, index); });
}
