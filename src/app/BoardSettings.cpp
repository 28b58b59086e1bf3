#include "BoardSettings.h"

#include "ChessBrd/ChessBrd.h"

// Grid lines, a dark red border, coordinates on all four sides in a small bold font, the
// computer on Black, the promotion piece asked for, and the squares as large as the window's
// layout lets the board be.
void ApplyStoredBoardSettings(TChessBrd& board) {
    TFont coordFont;
    coordFont.Color = clWhite;
    coordFont.SetHeight(-9);
    coordFont.Name = "MS Sans Serif";
    coordFont.Bold = true;

    board.BeginLoading();
    board.SetBoardLines(true);
    board.SetBorderColor(RGB(119, 0, 0));
    board.Arbiter().SetComputerPlaysBlack(true);
    board.SetCoordFont(coordFont);
    board.SetDisplayCoords({West, North, East, South});
    board.SetAskPromotionPiece(true);
    board.SetFitToWidget(true);
    board.EndLoading();
}
