#pragma once

#include "ChessBrd/ChessTypes.h"
#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Types.h"

#include <cstdint>

enum DisplayCoords : std::uint8_t { West, North, East, South };
using CoordSet = SmallSet<DisplayCoords>;

// How the board looks, apart from where its squares lie and which pieces it draws: the colours,
// bitmaps, lines and coordinates that the painter draws with.
struct TBoardLook {
    bool BoardLines = false;
    TBitmap BorderBitmap;
    TColor BorderColor = clBlack;
    TFont CoordFont = DefaultCoordFont();
    CoordSet Coords;
    TPen LineStyle;
    TColor SquareColorDark = clGray;
    TColor SquareColorLight = clSilver;
    TBitmap SquareDark;
    TBitmap SquareLight;

    // Small white letters and digits, to stand out on the border's default black.
    static TFont DefaultCoordFont();
};
