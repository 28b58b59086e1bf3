#pragma once

#include "ChessBrd/ChessTypes.h"
#include "ChessBrd/view/BoardGeometry.h"
#include "ChessBrd/view/BoardLook.h"
#include "ChessBrd/view/PieceImages.h"
#include "platform/Bitmap.h"

#include <array>
#include <span>

class TBoardMarks;
class TCanvas;
class TGraphicControl;

// Draws the board into its control's picture: the border with its coordinates, the squares
// with their marks, and the pieces. It keeps how the board looks, where its squares lie and the
// piece images, and it sizes the control after the squares unless the board fits its control.
class TBoardPainter {
public:
    TBoardPainter(TGraphicControl& control, const std::array<char, 66>& board, TBoardMarks& marks);

    const TBoardLook& Look() const { return FLook; }
    // A change of the look is drawn at the next full repaint.
    TBoardLook& Look() { return FLook; }
    const TBoardGeometry& Geometry() const { return Where; }
    const TPieceImages& PieceImages() const { return Images; }
    char PieceOn(Square square) const { return Board[square]; }

    // A negative border has no meaning; squares keep at least one pixel, so that pixels always
    // map to squares. The square area starts again inside the border.
    void SetSizeOfBorder(int value);
    void SetSizeOfSquare(int value);
    void SetWhiteOnTop(bool value) { Where.WhiteOnTop = value; }
    bool FitToWidget() const { return FFitToWidget; }
    void SetFitToWidget(bool value);
    const TBitmap& CustomPieceSet() const { return FCustomPieceSet; }
    // Null brings back the built-in set; a bitmap that is no piece set is refused.
    bool SetCustomPieceSet(const TBitmap* value);
    // The border and the squares, across.
    int BoardExtent() const { return 8 * Where.SquareSize + 2 * Where.BorderSize; }

    // The full repaint. Until the first one, the marks are not drawn square by square.
    void PaintBoard();
    bool FirstPaintDone() const { return FFirstPaintDone; }
    // Redraws each square given with its piece, then the grid.
    void RedrawSquares(std::span<const Square> squares);
    // Repaints the squares whose marks have changed.
    void RefreshMarks();

    void PaintSquare(Square square);
    void DrawPiece(Square square, char piece);
    void DrawGridLines();
    static bool IsLightSquare(Square square);
    void BuildPieceImages();

private:
    void ApplySizeRule();
    void FitBoardToControl();
    bool PieceImagesOutOfDate() const;
    void PaintBorder();
    void PaintOutsideBoard(TCanvas& canvas);
    void DrawCoordinates(TCanvas& canvas);
    void PaintSquares();
    void PaintSquaresOfColor(TCanvas& canvas, bool light);
    void FillWithSquareLook(TCanvas& canvas, bool light);
    void DrawPieces();

    TGraphicControl& Control;
    const std::array<char, 66>& Board;
    TBoardMarks& Marks;
    TBoardLook FLook;
    TBoardGeometry Where{{24, 24}, 40, 24, false};
    bool FFitToWidget = false;
    TBitmap FCustomPieceSet;
    TPieceImages Images;
    bool FFirstPaintDone = false;
};
