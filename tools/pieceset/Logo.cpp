/*
 * Draws the banner logo from two vector paths, the knight's body and the name turned into glyph
 * outlines. Both are fitted to one baseline, the word starting a gap after the knight's right
 * edge, then centred together and filled with one ink.
 */
#include "Logo.h"

#include "ChessBrd/view/PieceShapes.h"

#include <QFont>
#include <QPainter>
#include <QTransform>

namespace {

const QSize LogoSize(167, 24);
const QColor Ink(119, 0, 0);
constexpr qreal KnightHeight = 22;
constexpr qreal NameHeight = 19;
constexpr qreal Gap = 5;

QFont NameFont() {
    QFont font;
    font.setFamilies({"P052", "C059", "DejaVu Serif", "Serif"});
    font.setWeight(QFont::Bold);
    font.setPixelSize(26);
    return font;
}

// Moves and scales a path so that its bounding box stands on the given baseline with the
// given height, starting at x.
QPainterPath Fitted(const QPainterPath& path, qreal x, qreal bottom, qreal height) {
    const QRectF box = path.boundingRect();
    const qreal scale = height / box.height();
    QTransform fit;
    // QTransform applies the last call first: the box corner moves to the origin, is scaled there,
    // then goes to its place. The path needs a height above zero, since the scale divides by it.
    fit.translate(x, bottom - height);
    fit.scale(scale, scale);
    fit.translate(-box.left(), -box.top());
    return fit.map(path);
}

} // namespace

QImage RenderLogo(int scale) {
    QPainterPath name;
    name.addText(0, 0, NameFont(), "Kortalo");
    const qreal bottom = LogoSize.height() - 1.5;
    QPainterPath knight = Fitted(ShapeOf(PieceKind::Knight).Body, 0, bottom, KnightHeight);
    QPainterPath word = Fitted(name, knight.boundingRect().right() + Gap, bottom, NameHeight);
    const qreal width = word.boundingRect().right();
    // The knight starts at 0, so the word's right edge is the full width; a width of 147 would
    // shift both by 10.
    const QTransform centre = QTransform::fromTranslate((LogoSize.width() - width) / 2, 0);

    QImage logo(LogoSize * scale, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.fillPath(centre.map(knight), Ink);
    painter.fillPath(centre.map(word), Ink);
    painter.end();
    return logo.convertToFormat(QImage::Format_ARGB32);
}
