/*
 * Draws the emblem, a knight's head on a rounded tile, either as an image of a given size or as
 * SVG text. Both outputs take their outlines from EmblemShapes and their colours from the
 * constants here, so a change to either reaches both. The painting order, however, is written out
 * twice, tile, line, fill, eye, and has to be kept the same in RenderEmblem and EmblemSvg.
 */
#include "Emblem.h"

#include "ChessBrd/view/PieceShapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QTextStream>
#include <QTransform>

namespace {

// Runs from 1 to 39 on both axes, in the units of the piece shapes.
const QRectF TileBounds(1, 1, 38, 38);
constexpr qreal TileRadius = 7;
const QColor TileTop(168, 28, 24);
const QColor TileBottom(96, 0, 0);
const QColor KnightFill(248, 244, 232);
const QColor KnightLine(40, 8, 4);
constexpr qreal KnightLineWidth = 1.2;

// The head is enlarged so it reads at 16 pixels; its neck runs off the tile's lower edge.
QTransform HeadPlacement() {
    // Scales about the origin, then moves down by 2: the point (20, 20) goes to (23, 25).
    return QTransform(1.15, 0, 0, 1.15, 0, 2);
}

QPainterPath TileShape() {
    QPainterPath tile;
    tile.addRoundedRect(TileBounds, TileRadius, TileRadius);
    return tile;
}

// Plain filled shapes only, with the head already cut to the tile: simple SVG renderers,
// Qt's among them, draw them all alike without clipping support.
struct TEmblemShapes {
    QPainterPath Tile;
    QPainterPath Line;
    QPainterPath Fill;
    QPainterPath Eye;
};

// The stroke band is centred on the head's outline, 0.6 units to each side. Line is the head
// together with the band, and Fill is the head without it, so painting Fill over Line leaves a
// border 1.2 wide. The eye gets the same placement as the head, or it would sit in the wrong spot.
TEmblemShapes EmblemShapes() {
    const QPainterPath head = HeadPlacement().map(KnightHead());
    QPainterPathStroker stroker;
    stroker.setWidth(KnightLineWidth);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath band = stroker.createStroke(head);
    const QPainterPath tile = TileShape();
    // The order follows the members of TEmblemShapes: Tile, Line, Fill, Eye.
    return {tile, head.united(band).intersected(tile).simplified(),
            head.subtracted(band).intersected(tile).simplified(), HeadPlacement().map(KnightEye())};
}

// Always formats two decimals first, so the zeros removed are only those after the point: "1.20"
// becomes "1.2", "10.00" becomes "10".
QString Number(qreal value) {
    return QString::number(value, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

QString Point(QPointF point) {
    return Number(point.x()) + ' ' + Number(point.y());
}

// Turns a painter path into SVG path commands with absolute coordinates, closing each subpath.
QString SvgPathData(const QPainterPath& path) {
    QStringList commands;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            // A new move ends the subpath before it; the last one is closed after the loop.
            if (i > 0)
                commands << "Z";
            commands << "M" + Point(element);
        } else if (element.isLineTo()) {
            commands << "L" + Point(element);
        } else if (element.isCurveTo()) {
            // Qt keeps a cubic curve as three elements, the first control point, the second and
            // the end point. All three go into one C command, and the index skips the two already
            // used.
            commands << "C" + Point(element) + ' ' + Point(path.elementAt(i + 1)) + ' ' +
                            Point(path.elementAt(i + 2));
            i += 2;
        }
    }
    commands << "Z";
    return commands.join(' ');
}

QString ColourName(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

} // namespace

QImage RenderEmblem(int pixels) {
    const TEmblemShapes shapes = EmblemShapes();
    QImage emblem(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    emblem.fill(Qt::transparent);
    QPainter painter(&emblem);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the painter works in the shapes' units, whatever the image size.
    painter.scale(pixels / CellUnits, pixels / CellUnits);
    QLinearGradient shading(0, 0, 0, 1);
    // The gradient runs from 0 to 1 over the bounds of the filled shape, the way the SVG
    // gradient's y1 and y2 do, so both shade the tile alike.
    shading.setCoordinateMode(QGradient::ObjectMode);
    shading.setColorAt(0, TileTop);
    shading.setColorAt(1, TileBottom);
    painter.fillPath(shapes.Tile, shading);
    painter.fillPath(shapes.Line, KnightLine);
    painter.fillPath(shapes.Fill, KnightFill);
    painter.fillPath(shapes.Eye, KnightLine);
    // Painting must be finished before the image is converted.
    painter.end();
    return emblem.convertToFormat(QImage::Format_ARGB32);
}

QString EmblemSvg() {
    const TEmblemShapes shapes = EmblemShapes();
    QString svg;
    QTextStream out(&svg);
    // The viewBox uses the shapes' own units, so the path data needs no scaling to the 256 pixel
    // size.
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 "
        << CellUnits << ' ' << CellUnits << "\">\n"
        << "  <defs>\n"
        << "    <linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << ColourName(TileTop) << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << ColourName(TileBottom) << "\"/>\n"
        << "    </linearGradient>\n"
        << "  </defs>\n"
        << "  <path d=\"" << SvgPathData(shapes.Tile) << "\" fill=\"url(#tile)\"/>\n"
        << "  <path d=\"" << SvgPathData(shapes.Line) << "\" fill=\"" << ColourName(KnightLine)
        << "\"/>\n"
        << "  <path d=\"" << SvgPathData(shapes.Fill) << "\" fill=\"" << ColourName(KnightFill)
        << "\"/>\n"
        << "  <path d=\"" << SvgPathData(shapes.Eye) << "\" fill=\"" << ColourName(KnightLine)
        << "\"/>\n"
        << "</svg>\n";
    return svg;
}
