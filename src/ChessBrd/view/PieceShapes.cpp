/*
 * Builds the outlines of the chess pieces from boxes, discs, polygons and curves. ShapeOf picks
 * the builder for a kind; the builder lays out its parts, United fuses them into one silhouette,
 * and the borders lost in that fusion come back as seams in Details. Coordinates are cell units
 * with y growing downwards, and the parts are mirrored about x = 20 except for the knight's head
 * and the bishop's slit.
 */
#include "ChessBrd/view/PieceShapes.h"

#include <QTransform>
#include <initializer_list>

// Straight edges lie on half units so that a 1.5-unit outline covers whole pixels at 40 px.

namespace {

// Stem, Plinth and the lowest seam share this height, but Rook and CrownFoot spell 32.5 out and
// KnightHead ends at 33, so a change here has to be carried over to them.
constexpr qreal PlinthTop = 32.5;
constexpr qreal PlinthBottom = 36.5;

QPainterPath RoundedBox(qreal left, qreal top, qreal right, qreal bottom, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return path;
}

QPainterPath Disc(qreal centreX, qreal centreY, qreal radius) {
    QPainterPath path;
    path.addEllipse(QPointF(centreX, centreY), radius, radius);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    // addPolygon leaves the outline open, so the edge back to the first corner is added here.
    path.closeSubpath();
    return path;
}

// Fusing leaves one outer contour, so no outline is stroked where parts overlap. Neighbouring
// parts have to overlap or share an edge; a gap would leave separate islands.
QPainterPath United(std::initializer_list<QPainterPath> parts) {
    QPainterPath whole;
    for (const QPainterPath& part : parts)
        whole = whole.united(part);
    return whole.simplified();
}

// Horizontal seams across the whole cell; the renderer keeps only what lies inside the body.
QPainterPath Seams(std::initializer_list<qreal> heights) {
    QPainterPath seams;
    for (qreal y : heights) {
        seams.moveTo(0, y);
        seams.lineTo(CellUnits, y);
    }
    return seams;
}

QPainterPath Plinth(qreal halfWidth) {
    return RoundedBox(20 - halfWidth, PlinthTop, 20 + halfWidth, PlinthBottom, 1.2);
}

// The flared stem that joins a collar or band to the plinth.
QPainterPath Stem(qreal topHalfWidth, qreal top, qreal bottomHalfWidth) {
    // Runs down the left side, across the foot and up the mirrored right side. For the pawn's
    // Stem(3.5, 22.5, 7) the left edge goes from (16.5, 22.5) to (13, 32.5) with control points
    // (16.5, 26.5) and (15, 31): it leaves the collar vertically and flares out near the plinth.
    QPainterPath path;
    path.moveTo(20 - topHalfWidth, top);
    path.cubicTo(20 - topHalfWidth, top + 4, 20 - bottomHalfWidth + 2, PlinthTop - 1.5,
                 20 - bottomHalfWidth, PlinthTop);
    path.lineTo(20 + bottomHalfWidth, PlinthTop);
    path.cubicTo(20 + bottomHalfWidth - 2, PlinthTop - 1.5, 20 + topHalfWidth, top + 4,
                 20 + topHalfWidth, top);
    path.closeSubpath();
    return path;
}

TPieceShape Pawn() {
    // The head ends at 14.5 + 5.5 = 20, half a unit below the collar's top at 19.5, so the two
    // fuse; the seam at 19.5 draws their border again.
    return {United({Disc(20, 14.5, 5.5), RoundedBox(14.5, 19.5, 25.5, 22.5, 1.5),
                    Stem(3.5, 22.5, 7), Plinth(8.5)}),
            Seams({19.5, 22.5, PlinthTop})};
}

TPieceShape Knight() {
    QPainterPath face = KnightEye();
    face.addPath(Disc(6.8, 20.3, 0.3)); // nostril
    face.moveTo(4, 22);                 // mouth
    face.lineTo(7.8, 22.6);
    face.moveTo(22, 8); // mane
    face.cubicTo(26.5, 10.5, 28.5, 15, 28.5, 21);
    // The muzzle reaches further out than the neck, so the head sits right of the plinth's
    // centre to balance the silhouette in the cell.
    const QTransform balance = QTransform::fromTranslate(1.5, 0);
    // The seam belongs to the plinth, which stays centred, so the shift is applied to the face
    // alone.
    QPainterPath details = Seams({PlinthTop});
    details.addPath(balance.map(face));
    return {United({balance.map(KnightHead()), Plinth(10.5)}), details};
}

TPieceShape Bishop() {
    QPainterPath mitre;
    mitre.moveTo(20, 7.5);
    mitre.cubicTo(24.5, 10.5, 27, 14, 26, 18);
    mitre.cubicTo(25.3, 20.8, 23.5, 22.5, 23, 23.5);
    mitre.lineTo(17, 23.5);
    mitre.cubicTo(16.5, 22.5, 14.7, 20.8, 14, 18);
    mitre.cubicTo(13, 14, 15.5, 10.5, 20, 7.5);
    mitre.closeSubpath();

    QPainterPath details = Seams({23, 25.5, PlinthTop});
    details.moveTo(23.5, 12);
    details.lineTo(19.5, 17.5);
    return {United({Disc(20, 5.6, 2.2), mitre, RoundedBox(15.5, 23, 24.5, 25.5, 1),
                    Stem(3, 25.5, 7.5), Plinth(10)}),
            details};
}

TPieceShape Rook() {
    // Three merlons, 4, 5 and 4 units wide, with gaps of 3 between them. The foot at 14.5 is also
    // the neck's top edge and a seam, so the three must move together.
    QPainterPath battlements = Polygon({{10.5, 7.5},
                                        {14.5, 7.5},
                                        {14.5, 10.5},
                                        {17.5, 10.5},
                                        {17.5, 7.5},
                                        {22.5, 7.5},
                                        {22.5, 10.5},
                                        {25.5, 10.5},
                                        {25.5, 7.5},
                                        {29.5, 7.5},
                                        {29.5, 14.5},
                                        {10.5, 14.5}});
    QPainterPath neck = Polygon({{11.5, 14.5}, {28.5, 14.5}, {26.5, 17.5}, {13.5, 17.5}});
    return {United({battlements, neck, RoundedBox(13.5, 17, 26.5, 29, 0),
                    RoundedBox(11.5, 28.5, 28.5, 32.5, 0.8), Plinth(10.5)}),
            Seams({14.5, 28.5, PlinthTop})};
}

// Band, foot and plinth shared by the two crowned pieces.
QPainterPath CrownFoot() {
    // Both crowns reach down to 27.5, half a unit past the band's top at 27, so that they fuse
    // with it.
    return United({RoundedBox(10.5, 27, 29.5, 30, 1),
                   Polygon({{11, 30}, {29, 30}, {30.5, 32.5}, {9.5, 32.5}}), Plinth(11.5)});
}

TPieceShape Queen() {
    QPainterPath crown = Polygon({{11.5, 27.5},
                                  {5.5, 11.5},
                                  {13, 19.5},
                                  {12, 8},
                                  {17.5, 18.5},
                                  {20, 6},
                                  {22.5, 18.5},
                                  {28, 8},
                                  {27, 19.5},
                                  {34.5, 11.5},
                                  {28.5, 27.5}});
    // The discs are centred on the crown's five tips, so moving a tip means moving its disc too.
    return {United({crown, Disc(5.5, 11.5, 2.3), Disc(12, 8, 2.3), Disc(20, 6, 2.4),
                    Disc(28, 8, 2.3), Disc(34.5, 11.5, 2.3), CrownFoot()}),
            Seams({27, PlinthTop})};
}

TPieceShape King() {
    QPainterPath lobes;
    lobes.moveTo(12, 27.5);
    lobes.cubicTo(9, 24, 4.5, 20, 6, 15.5);
    lobes.cubicTo(7.5, 11, 13, 10.5, 16, 13);
    lobes.cubicTo(17.5, 14.3, 19, 16, 20, 18);
    lobes.cubicTo(21, 16, 22.5, 14.3, 24, 13);
    lobes.cubicTo(27, 10.5, 32.5, 11, 34, 15.5);
    lobes.cubicTo(35.5, 20, 31, 24, 28, 27.5);
    lobes.closeSubpath();

    // Fills the notch where the lobes meet at (20, 18) and carries the cross, whose upright ends
    // at 11.5, below the bell's top at 10.
    QPainterPath bell;
    bell.moveTo(20, 10);
    bell.cubicTo(24, 12, 24, 17, 23, 21);
    bell.lineTo(17, 21);
    bell.cubicTo(16, 17, 16, 12, 20, 10);
    bell.closeSubpath();

    QPainterPath details = Seams({27, PlinthTop});
    details.moveTo(17, 27);
    details.cubicTo(16, 22, 16, 15, 17.5, 13);
    details.moveTo(23, 27);
    details.cubicTo(24, 22, 24, 15, 22.5, 13);
    return {United({RoundedBox(18.5, 2.5, 21.5, 11.5, 0), RoundedBox(15.5, 5.5, 24.5, 8.5, 0),
                    lobes, bell, CrownFoot()}),
            details};
}

} // namespace

QPainterPath KnightHead() {
    QPainterPath head;
    head.moveTo(11.5, 33);
    head.cubicTo(11, 29.5, 12.5, 26.5, 15, 24);
    head.cubicTo(14, 22.5, 11.5, 23.5, 9, 24.5);
    head.cubicTo(6.5, 25.5, 4, 24, 4.3, 21.3);
    head.cubicTo(4.6, 19, 7.5, 16, 9.5, 13.5);
    head.cubicTo(11.5, 10.5, 13.5, 8, 16, 6.5);
    head.lineTo(17.5, 3.5);
    head.lineTo(20.5, 6);
    head.cubicTo(26, 7, 30.5, 12, 30.5, 20);
    head.cubicTo(30.5, 25.5, 29.5, 29.5, 28.5, 33);
    // Closing draws the straight base at 33, half a unit below PlinthTop, which lets Knight() fuse
    // the head with the plinth.
    head.closeSubpath();
    return head;
}

QPainterPath KnightEye() {
    // Placed in KnightHead's own coordinates: whoever moves the head must move the eye by the same
    // amount, as Knight() does.
    return Disc(14, 11.5, 0.8);
}

TPieceShape ShapeOf(PieceKind kind) {
    switch (kind) {
    case PieceKind::Pawn:
        return Pawn();
    case PieceKind::Knight:
        return Knight();
    case PieceKind::Bishop:
        return Bishop();
    case PieceKind::Rook:
        return Rook();
    case PieceKind::Queen:
        return Queen();
    case PieceKind::King:
        return King();
    }
    // Reached only by a value cast from outside the enumeration, which gets empty paths.
    return {};
}
