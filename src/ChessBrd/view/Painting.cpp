#include "ChessBrd/ChessBrd.h"
#include "platform/ImageList.h"

#include <algorithm>

namespace {

bool IsBoardSquare(Square square) {
    return square >= A8 && square <= H1;
}

} // namespace

// ---- Drawing the game's steps ----

// The piece the user has just dropped is already where it belongs.
void TChessBrd::ShowPieceLeaving(Square oldSq, Square newSq) {
    PaintSquare(oldSq);
    if (FAnimateMoves && (oldSq != DragFromSquare || newSq != DropSquare)) {
        DrawGridLines();
        AnimateMove(oldSq, newSq, FAnimationDelay);
    }
}

void TChessBrd::RedrawSquares(std::span<const Square> squares) {
    for (Square sq : squares) {
        PaintSquare(sq);
        if (Board[sq] != ' ')
            DrawPiece(sq, Board[sq]);
    }
    DrawGridLines();
}

void TChessBrd::Paint() {
    if (IsLoading())
        return;
    if (!IsDesigning())
        FireEvent(OnPaint, this);
    ApplySizeRule();
    if (!FirstPaintDone || PieceImagesOutOfDate())
        BuildPieceImages();
    PaintBorder();
    PaintSquares();
    DrawPieces();
    if (!FirstPaintDone)
        FinishFirstPaint();
}

// Settings held back while loading are drawn once they are all in.
void TChessBrd::Loaded() {
    Invalidate();
}

// Keeps the control square with a whole number of pixels per square. A control too small for
// its border still gets one-pixel squares, so that pixels always map to squares.
void TChessBrd::ApplySizeRule() {
    if (FFitToWidget) {
        FitBoardToControl();
        return;
    }
    const int mean = (Width() + Height()) / 2;
    FSizeOfSquare = std::max(1, (mean - 2 * FSizeOfBorder) / 8);
    SetWidth(8 * FSizeOfSquare + 2 * FSizeOfBorder);
    SetHeight(Width());
}

// The control is the host's to size: the board is the largest that its shorter side holds.
void TChessBrd::FitBoardToControl() {
    const int border = FSizeOfBorder;
    FSizeOfSquare = std::max(1, (std::min(Width(), Height()) - 2 * border) / 8);
    const int extent = 8 * FSizeOfSquare + 2 * border;
    BoardOrigin = QPoint((Width() - extent) / 2 + border, (Height() - extent) / 2 + border);
}

// The pieces are cut again for a screen of another device pixel ratio, and for squares of
// another size when they follow the squares.
bool TChessBrd::PieceImagesOutOfDate() const {
    return PieceImages.OutOfDate(FCustomPieceSet, FFitToWidget, FSizeOfSquare, devicePixelRatio());
}

void TChessBrd::BuildPieceImages() {
    PieceImages.Build(FCustomPieceSet, FFitToWidget, FSizeOfSquare, devicePixelRatio(),
                      FirstPaintDone && isVisible());
}

void TChessBrd::FinishFirstPaint() {
    FirstPaintDone = true;
    StartComputerTurn();
    StartPolling();
}

bool TChessBrd::IsLightSquare(Square square) const {
    return (square - 1) % 2 == ((square - 1) / 8) % 2;
}

void TChessBrd::PaintBorder() {
    TCanvas& canvas = Canvas();
    canvas.Save();
    canvas.CopyMode = QPainter::CompositionMode_Source;
    canvas.BrushStyle = Qt::SolidPattern;
    PaintOutsideBoard(canvas);
    const QRect board = BoardRect();
    canvas.IntersectClipRect(board);
    canvas.BrushColor = FBorderColor;
    canvas.ExcludeClipRect(SquareArea());
    if (HasImage(&FBorderBitmap))
        canvas.TileBitmap(FBorderBitmap);
    else
        canvas.FillClip();
    DrawCoordinates(canvas);

    const int last = board.width() - 1;
    const int border = FSizeOfBorder;
    const int inner = board.width() - border;
    QPoint outerFrame[] = {{0, 0}, {last, 0}, {last, last}, {0, last}, {0, 0}};
    QPoint innerFrame[] = {{border - 1, border - 1},
                           {inner, border - 1},
                           {inner, inner},
                           {border - 1, inner},
                           {border - 1, border - 1}};
    for (QPoint& corner : outerFrame)
        corner += board.topLeft();
    for (QPoint& corner : innerFrame)
        corner += board.topLeft();
    canvas.Pen = FLineStyle;
    canvas.Polyline(outerFrame);
    canvas.Polyline(innerFrame);
    canvas.Restore();
}

// Around a board that fits its control, the control shows its host's background.
void TChessBrd::PaintOutsideBoard(TCanvas& canvas) {
    if (BoardRect().contains(rect()))
        return;
    const QColor background = palette().color(backgroundRole());
    canvas.Save();
    canvas.ExcludeClipRect(BoardRect());
    canvas.BrushColor = RGB(background.red(), background.green(), background.blue());
    canvas.FillClip();
    canvas.Restore();
}

// The font's point size serves as a pixel measure for centring the labels in the border and
// along the squares.
void TChessBrd::DrawCoordinates(TCanvas& canvas) {
    canvas.Font = FCoordFont;
    const QString letters = FWhiteOnTop ? "HGFEDCBA" : "ABCDEFGH";
    const int border = FSizeOfBorder;
    const int points = FCoordFont.Size();
    const int across = (border - points) / 2 + 1;
    const int along = (FSizeOfSquare - points) / 2;
    const int lift = canvas.TextHeight("0") / 4;
    const QRect board = BoardRect();
    canvas.TransparentText = true;
    for (int i = 0; i < 8; ++i) {
        const QString digit = QString::number(FWhiteOnTop ? i + 1 : 8 - i);
        const QString letter = letters.at(i);
        const int position = i * FSizeOfSquare + border + along;
        if (FDisplayCoords.Contains(West))
            canvas.TextOut(board.left() + across, board.top() + position, digit);
        if (FDisplayCoords.Contains(East))
            canvas.TextOut(board.right() + 1 - border + across, board.top() + position, digit);
        if (FDisplayCoords.Contains(North))
            canvas.TextOut(board.left() + position, board.top() + across - lift, letter);
        if (FDisplayCoords.Contains(South))
            canvas.TextOut(board.left() + position, board.bottom() + 1 - border + across - lift,
                           letter);
    }
}

// Each colour is painted in one go through a clip that leaves out the other colour's squares,
// so that a square bitmap runs on across the squares as one pattern.
void TChessBrd::PaintSquares() {
    TCanvas& canvas = Canvas();
    canvas.Save();
    canvas.CopyMode = QPainter::CompositionMode_Source;
    canvas.BrushStyle = Qt::SolidPattern;
    canvas.IntersectClipRect(SquareArea());
    PaintSquaresOfColor(canvas, false);
    PaintSquaresOfColor(canvas, true);
    Marks.DrawAll(canvas);
    DrawGridLines();
    canvas.Restore();
}

void TChessBrd::PaintSquaresOfColor(TCanvas& canvas, bool light) {
    canvas.Save();
    const int otherColor = light ? 1 : 0;
    for (int row = 0; row < 8; ++row)
        for (int j = 0; j < 4; ++j) {
            const int column = 2 * j + ((row % 2) ^ otherColor);
            canvas.ExcludeClipRect(QRect(BoardOrigin.x() + column * FSizeOfSquare,
                                         BoardOrigin.y() + row * FSizeOfSquare, FSizeOfSquare,
                                         FSizeOfSquare));
        }
    FillWithSquareLook(canvas, light);
    canvas.Restore();
}

void TChessBrd::FillWithSquareLook(TCanvas& canvas, bool light) {
    const TBitmap& bitmap = light ? FSquareLight : FSquareDark;
    if (HasImage(&bitmap)) {
        canvas.TileBitmap(bitmap);
        return;
    }
    canvas.BrushColor = light ? FSquareColorLight : FSquareColorDark;
    canvas.Pen.setColor(ToQColor(canvas.BrushColor));
    canvas.FillClip();
}

void TChessBrd::PaintSquare(Square square) {
    if (!IsBoardSquare(square))
        return;
    TCanvas& canvas = Canvas();
    canvas.Save();
    canvas.CopyMode = QPainter::CompositionMode_Source;
    canvas.BrushStyle = Qt::SolidPattern;
    canvas.IntersectClipRect(CellRect(square));
    FillWithSquareLook(canvas, IsLightSquare(square));
    Marks.DrawOn(canvas, square);
    if (FBoardLines) {
        canvas.Pen.setColor(Qt::black);
        canvas.LineSegments(GridLines());
    }
    canvas.Restore();
}

void TChessBrd::DrawGridLines() {
    if (!FBoardLines)
        return;
    TCanvas& canvas = Canvas();
    canvas.Pen = FLineStyle;
    canvas.LineSegments(GridLines());
}

// Images larger than the squares get a negative offset and overhang the cell evenly.
void TChessBrd::DrawPiece(Square square, char piece) {
    if (!IsBoardSquare(square))
        return;
    const int offset = int((FSizeOfSquare - PieceImages.Size()) / 2.0);
    const QRect cell = CellRect(square);
    Canvas().DrawImage(cell.left() + offset, cell.top() + offset, PieceImages.List(),
                       ImageIndexOf(piece));
}

void TChessBrd::DrawPieces() {
    for (int square = A8; square <= H1; ++square)
        if (Board[square] != ' ')
            DrawPiece(Square(square), Board[square]);
}
