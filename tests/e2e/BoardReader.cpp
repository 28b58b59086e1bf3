#include "BoardReader.h"

#include <cstdlib>

namespace {

const QRgb BorderColor = qRgb(119, 0, 0);
const QRgb LightSquareColor = qRgb(192, 192, 192);
constexpr int Tolerance = 48;
constexpr double MatchNeeded = 0.9;
constexpr int EdgeMargin = 3;

bool SameColor(QRgb a, QRgb b) {
    return (a & RGB_MASK) == (b & RGB_MASK);
}

bool IsClose(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= Tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
}

} // namespace

// The set holds six columns (pawn to king) and four rows: White, its masks, Black, its masks.
BoardReader::BoardReader(const QString& pieceSetPath, int scale) : Scale(scale) {
    const QImage set = QImage(pieceSetPath).convertToFormat(QImage::Format_RGB32);
    const int cell = scale * Cell;
    if (set.width() != 6 * cell || set.height() != 4 * cell)
        return;
    const char* letters[2] = {"PNBRQK", "pnbrqk"};
    for (int side = 0; side < 2; ++side)
        for (int kind = 0; kind < 6; ++kind)
            Pieces[side * 6 + kind] = {letters[side][kind],
                                       set.copy(kind * cell, 2 * side * cell, cell, cell),
                                       set.copy(kind * cell, (2 * side + 1) * cell, cell, cell)};
    Usable = true;
}

// The border's top edge is the first long run of its colour (the logo shares the colour, but
// only in short stretches). Below it, the first light pixel is A8's
// corner, whatever lines frame the border.
std::optional<QPoint> BoardReader::FindBoard(const QImage& screen, int scale) {
    constexpr int EdgeRun = 8 * Cell;
    for (int y = 0; y < screen.height(); ++y) {
        int run = 0;
        for (int x = 0; x < screen.width(); ++x) {
            run = SameColor(screen.pixel(x, y), BorderColor) ? run + 1 : 0;
            if (run == EdgeRun)
                return FirstLightSquare(screen, QPoint(x + 1 - EdgeRun, y), scale);
        }
    }
    return std::nullopt;
}

std::optional<QPoint> BoardReader::FirstLightSquare(const QImage& screen, QPoint corner,
                                                    int scale) {
    const int border = scale * Border;
    for (int y = corner.y(); y <= corner.y() + 2 * border; ++y)
        for (int x = corner.x(); x <= corner.x() + 2 * border; ++x)
            if (screen.valid(x, y) && SameColor(screen.pixel(x, y), LightSquareColor))
                return QPoint(x - border, y - border);
    return std::nullopt;
}

std::string BoardReader::ReadPosition(const QImage& screen, QPoint board) const {
    std::string position(64, ' ');
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            position[row * 8 + column] = ReadSquare(
                screen, board + Scale * QPoint(Border + column * Cell, Border + row * Cell));
    return position;
}

// Each candidate (an empty square or one of the pieces) predicts every pixel of the square:
// the piece's own colour under its mask, the square's colour elsewhere. The best prediction
// wins; when none is good, the square reads '?', so that a misreading shows.
char BoardReader::ReadSquare(const QImage& screen, QPoint topLeft) const {
    char best = '?';
    double bestLikeness = MatchNeeded;
    if (const double empty = Likeness(screen, topLeft, nullptr); empty > bestLikeness) {
        best = ' ';
        bestLikeness = empty;
    }
    for (const PieceImage& piece : Pieces)
        if (const double likeness = Likeness(screen, topLeft, &piece); likeness > bestLikeness) {
            best = piece.Letter;
            bestLikeness = likeness;
        }
    return best;
}

// Grid lines and the last move's frame run along the edges, so a margin of each square is left
// out; the mask's corner is background, whichever colour the set gives it.
double BoardReader::Likeness(const QImage& screen, QPoint topLeft, const PieceImage* piece) const {
    const int margin = Scale * EdgeMargin;
    const QRgb square = screen.pixel(topLeft + QPoint(margin + 1, margin + 1));
    int compared = 0;
    int matching = 0;
    for (int y = margin; y < Scale * Cell - margin; ++y)
        for (int x = margin; x < Scale * Cell - margin; ++x) {
            const bool piecePixel = piece && piece->Mask.pixel(x, y) != piece->Mask.pixel(0, 0);
            const QRgb expected = piecePixel ? piece->Picture.pixel(x, y) : square;
            ++compared;
            if (IsClose(screen.pixel(topLeft + QPoint(x, y)), expected))
                ++matching;
        }
    return double(matching) / compared;
}

int SquareIndex(const char* name) {
    return (8 - (name[1] - '0')) * 8 + (name[0] - 'a');
}

QPoint SquareCentre(QPoint board, const char* name, int scale) {
    const int index = SquareIndex(name);
    return board + scale * (QPoint(BoardReader::Border + (index % 8) * BoardReader::Cell,
                                   BoardReader::Border + (index / 8) * BoardReader::Cell) +
                            QPoint(BoardReader::Cell / 2, BoardReader::Cell / 2));
}
