/*
 * Supplies the font a board look starts with for its coordinates.
 */
#include "ChessBrd/view/BoardLook.h"

TFont TBoardLook::DefaultCoordFont() {
    TFont font;
    font.Color = clWhite;
    font.Name = "Arial";
    font.SetSize(7);
    return font;
}
