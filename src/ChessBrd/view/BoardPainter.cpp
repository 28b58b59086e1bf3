/*
 * Paints the board in layers: the border with its coordinates, the squares with their marks and
 * grid, then the pieces. A full repaint settles the square size and origin first, because the
 * clips, the labels and the piece images all depend on them, and cuts new images when the old ones
 * no longer fit. Partial repaints reuse that geometry and work on single cells: background and
 * marks, then the piece, and the grid once at the end. The board array is only read here, through
 * a reference that must outlive the painter.
 */
#include "ChessBrd/view/BoardPainter.h"

#include "ChessBrd/view/BoardMarks.h"
#include "platform/GraphicControl.h"
#include "platform/ImageList.h"

#include <algorithm>

namespace {

bool IsBoardSquare(Square square) {
    // Squares are numbered row by row from A8 to H1; values outside that range have no cell to
    // paint.
    return square >= A8 && square <= H1;
}

} // namespace

TBoardPainter::TBoardPainter(TGraphicControl& control, const std::array<char, 66>& board,
                             TBoardMarks& marks)
    : Control(control), Board(board), Marks(marks) {
    BuildPieceImages();
    // The callback holds this painter's address, so the painter must not be moved or copied while
    // its images may still call back.
    Images.OnExactImages = [this] { Control.Invalidate(); };
}

void TBoardPainter::SetSizeOfBorder(int value) {
    Where.BorderSize = std::max(0, value);
    // The origin is the corner of the square area, not of the border. For a board that fits its
    // control, the next full repaint centres it again.
    Where.Origin = QPoint(Where.BorderSize, Where.BorderSize);
}

void TBoardPainter::SetSizeOfSquare(int value) {
    Where.SquareSize = std::max(1, value);
}

void TBoardPainter::SetFitToWidget(bool value) {
    FFitToWidget = value;
    Where.Origin = QPoint(Where.BorderSize, Where.BorderSize);
}

bool TBoardPainter::SetCustomPieceSet(const TBitmap* value) {
    // A refused bitmap leaves the old set and its images untouched. An accepted one is stored by
    // value, and null is stored as an empty bitmap.
    if (value && !TPieceImages::IsValidPieceSet(value))
        return false;
    FCustomPieceSet = value ? *value : TBitmap();
    BuildPieceImages();
    return true;
}

void TBoardPainter::RedrawSquares(std::span<const Square> squares) {
    for (Square sq : squares) {
        PaintSquare(sq);
        if (Board[sq] != ' ')
            DrawPiece(sq, Board[sq]);
    }
    // Painting a cell wipes the lines that cross it, so the grid comes once, after the last
    // square.
    DrawGridLines();
}

void TBoardPainter::PaintBoard() {
    ApplySizeRule();
    // This test must follow the size rule, which may just have changed the square size that the
    // images are compared with.
    if (!FFirstPaintDone || PieceImagesOutOfDate())
        BuildPieceImages();
    PaintBorder();
    PaintSquares();
    DrawPieces();
    FFirstPaintDone = true;
}

void TBoardPainter::RefreshMarks() {
    // Before the first full repaint there is no picture to patch, and that repaint draws all the
    // marks itself.
    if (Control.IsLoading() || !FFirstPaintDone)
        return;
    const TBoardMarks::SquareSet changed = Marks.Update();
    if (changed.none())
        return;
    for (int i = A8; i <= H1; ++i) {
        const auto square = Square(i);
        if (!changed.test(square))
            continue;
        PaintSquare(square);
        // The board array still holds a piece that is in the hand, so it is left out here to keep
        // its square showing empty.
        if (Board[square] != ' ' && !Marks.PieceInHand(square))
            DrawPiece(square, Board[square]);
    }
    DrawGridLines();
}

// Keeps the control square with a whole number of pixels per square. A control too small for
// its border still gets one-pixel squares, so that pixels always map to squares.
void TBoardPainter::ApplySizeRule() {
    if (FFitToWidget) {
        FitBoardToControl();
        return;
    }
    // With a control of 400 by 360 and a border of 24, the mean is 380, a square gets (380 - 48) /
    // 8 = 41 pixels, and the control becomes 376 by 376.
    const int mean = (Control.Width() + Control.Height()) / 2;
    Where.SquareSize = std::max(1, (mean - 2 * Where.BorderSize) / 8);
    Control.SetWidth(BoardExtent());
    Control.SetHeight(Control.Width());
}

// The control is the host's to size: the board is the largest that its shorter side holds.
void TBoardPainter::FitBoardToControl() {
    const int border = Where.BorderSize;
    // A control of 500 by 400 with a border of 24 gives squares of 44 and an extent of 400. The
    // spare 100 pixels of width are halved, so the squares start at (74, 24).
    Where.SquareSize = std::max(1, (std::min(Control.Width(), Control.Height()) - 2 * border) / 8);
    const int extent = BoardExtent();
    Where.Origin =
        QPoint((Control.Width() - extent) / 2 + border, (Control.Height() - extent) / 2 + border);
}

// The pieces are cut again for a screen of another device pixel ratio, and for squares of
// another size when they follow the squares.
bool TBoardPainter::PieceImagesOutOfDate() const {
    return Images.OutOfDate(FCustomPieceSet, FFitToWidget, Where.SquareSize,
                            Control.devicePixelRatio());
}

void TBoardPainter::BuildPieceImages() {
    // The last argument stays false in the constructor and throughout the first full repaint,
    // since the flag is set only at that repaint's end.
    Images.Build(FCustomPieceSet, FFitToWidget, Where.SquareSize, Control.devicePixelRatio(),
                 FFirstPaintDone && Control.isVisible());
}

bool TBoardPainter::IsLightSquare(Square square) {
    // Light when column and row are both even or both odd: A8 gives 0 and 0, light; B8 gives 1 and
    // 0, dark; A7 gives 0 and 1, dark. Turning the board half round keeps each colour in place, so
    // the orientation does not matter.
    return (square - 1) % 2 == ((square - 1) / 8) % 2;
}

void TBoardPainter::PaintBorder() {
    TCanvas& canvas = Control.Canvas();
    canvas.Save();
    canvas.CopyMode = QPainter::CompositionMode_Source;
    canvas.BrushStyle = Qt::SolidPattern;
    // This must come before the clip is narrowed to the board, or nothing outside it could be
    // painted.
    PaintOutsideBoard(canvas);
    const QRect board = Where.BoardRect();
    canvas.IntersectClipRect(board);
    canvas.BrushColor = FLook.BorderColor;
    // With the squares cut out of the clip, neither the fill nor the labels and frame lines below
    // can spill onto them.
    canvas.ExcludeClipRect(Where.SquareArea());
    if (TPieceImages::HasImage(&FLook.BorderBitmap))
        canvas.TileBitmap(FLook.BorderBitmap);
    else
        canvas.FillClip();
    DrawCoordinates(canvas);

    const int last = board.width() - 1;
    const int border = Where.BorderSize;
    const int inner = board.width() - border;
    QPoint outerFrame[] = {{0, 0}, {last, 0}, {last, last}, {0, last}, {0, 0}};
    // The inner frame runs one pixel outside the squares. With a border of 24 and squares of 40
    // they cover 24 to 343, and the frame lies at 23 and 344.
    QPoint innerFrame[] = {{border - 1, border - 1},
                           {inner, border - 1},
                           {inner, inner},
                           {border - 1, inner},
                           {border - 1, border - 1}};
    for (QPoint& corner : outerFrame)
        corner += board.topLeft();
    for (QPoint& corner : innerFrame)
        corner += board.topLeft();
    canvas.Pen = FLook.LineStyle;
    canvas.Polyline(outerFrame);
    canvas.Polyline(innerFrame);
    canvas.Restore();
}

// Around a board that fits its control, the control shows its host's background.
void TBoardPainter::PaintOutsideBoard(TCanvas& canvas) {
    if (Where.BoardRect().contains(Control.rect()))
        return;
    const QColor background = Control.palette().color(Control.backgroundRole());
    canvas.Save();
    canvas.ExcludeClipRect(Where.BoardRect());
    canvas.BrushColor = RGB(background.red(), background.green(), background.blue());
    canvas.FillClip();
    canvas.Restore();
}

// The font's point size serves as a pixel measure for centring the labels in the border and
// along the squares.
void TBoardPainter::DrawCoordinates(TCanvas& canvas) {
    canvas.Font = FLook.CoordFont;
    const bool whiteOnTop = Where.WhiteOnTop;
    const QString letters = whiteOnTop ? "HGFEDCBA" : "ABCDEFGH";
    const int border = Where.BorderSize;
    const int size = Where.SquareSize;
    const int points = FLook.CoordFont.Size();
    // With a border of 24, squares of 40 and a 10 point font, across is 8 and along is 15, so the
    // first label along a side starts at 39.
    const int across = (border - points) / 2 + 1;
    const int along = (size - points) / 2;
    const int lift = canvas.TextHeight("0") / 4;
    const QRect board = Where.BoardRect();
    const CoordSet coords = FLook.Coords;
    canvas.TransparentText = true;
    for (int i = 0; i < 8; ++i) {
        const QString digit = QString::number(whiteOnTop ? i + 1 : 8 - i);
        const QString letter = letters.at(i);
        const int position = i * size + border + along;
        if (coords.Contains(West))
            canvas.TextOut(board.left() + across, board.top() + position, digit);
        // QRect's right and bottom are the last pixels inside, hence the added 1 before the
        // border's width is taken off.
        if (coords.Contains(East))
            canvas.TextOut(board.right() + 1 - border + across, board.top() + position, digit);
        if (coords.Contains(North))
            canvas.TextOut(board.left() + position, board.top() + across - lift, letter);
        if (coords.Contains(South))
            canvas.TextOut(board.left() + position, board.bottom() + 1 - border + across - lift,
                           letter);
    }
}

// Each colour is painted in one go through a clip that leaves out the other colour's squares,
// so that a square bitmap runs on across the squares as one pattern.
void TBoardPainter::PaintSquares() {
    TCanvas& canvas = Control.Canvas();
    canvas.Save();
    canvas.CopyMode = QPainter::CompositionMode_Source;
    canvas.BrushStyle = Qt::SolidPattern;
    canvas.IntersectClipRect(Where.SquareArea());
    PaintSquaresOfColor(canvas, false);
    PaintSquaresOfColor(canvas, true);
    // Marks and grid are drawn inside the clip to the square area, so they cannot run into the
    // border.
    Marks.DrawAll(canvas, Where);
    DrawGridLines();
    canvas.Restore();
}

void TBoardPainter::PaintSquaresOfColor(TCanvas& canvas, bool light) {
    canvas.Save();
    const int otherColor = light ? 1 : 0;
    const int size = Where.SquareSize;
    for (int row = 0; row < 8; ++row)
        for (int j = 0; j < 4; ++j) {
            // The dark pass leaves out columns 0, 2, 4 and 6 in even rows and 1, 3, 5 and 7 in odd
            // ones; the light pass does the reverse.
            const int column = 2 * j + ((row % 2) ^ otherColor);
            canvas.ExcludeClipRect(
                QRect(Where.Origin.x() + column * size, Where.Origin.y() + row * size, size, size));
        }
    FillWithSquareLook(canvas, light);
    canvas.Restore();
}

void TBoardPainter::FillWithSquareLook(TCanvas& canvas, bool light) {
    const TBitmap& bitmap = light ? FLook.SquareLight : FLook.SquareDark;
    if (TPieceImages::HasImage(&bitmap)) {
        canvas.TileBitmap(bitmap);
        return;
    }
    canvas.BrushColor = light ? FLook.SquareColorLight : FLook.SquareColorDark;
    canvas.Pen.setColor(ToQColor(canvas.BrushColor));
    canvas.FillClip();
}

void TBoardPainter::PaintSquare(Square square) {
    // Only background, marks and lines are painted, so the caller has to draw the piece again
    // afterwards.
    if (!IsBoardSquare(square))
        return;
    TCanvas& canvas = Control.Canvas();
    canvas.Save();
    canvas.CopyMode = QPainter::CompositionMode_Source;
    canvas.BrushStyle = Qt::SolidPattern;
    canvas.IntersectClipRect(Where.CellRect(square));
    FillWithSquareLook(canvas, IsLightSquare(square));
    Marks.DrawOn(canvas, square, Where);
    if (FLook.BoardLines) {
        canvas.Pen.setColor(Qt::black);
        // The whole grid is passed, but the clip lets through only the parts inside this cell.
        canvas.LineSegments(Where.GridLines());
    }
    canvas.Restore();
}

void TBoardPainter::DrawGridLines() {
    if (!FLook.BoardLines)
        return;
    TCanvas& canvas = Control.Canvas();
    canvas.Pen = FLook.LineStyle;
    canvas.LineSegments(Where.GridLines());
}

// Images larger than the squares get a negative offset and overhang the cell evenly.
void TBoardPainter::DrawPiece(Square square, char piece) {
    if (!IsBoardSquare(square))
        return;
    // An image of 33 in a square of 40 leaves 3.5 pixels a side, which is cut to 3.
    const int offset = int((Where.SquareSize - Images.Size()) / 2.0);
    const QRect cell = Where.CellRect(square);
    Control.Canvas().DrawImage(cell.left() + offset, cell.top() + offset, Images.List(),
                               Images.IndexOf(piece));
}

void TBoardPainter::DrawPieces() {
    // All squares are already painted by now, so an image that overhangs its cell is not cut off
    // by a neighbour's background.
    for (int square = A8; square <= H1; ++square)
        if (Board[square] != ' ')
            DrawPiece(Square(square), Board[square]);
}
