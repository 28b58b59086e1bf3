#include "ChessBrd/ChessBrd.h"
#include "platform/ImageList.h"

#include <string_view>

void TChessBrd::LoadBuiltInPieceSet() {
    BuiltInPieceSet.LoadFromResource("SETQUORIN40");
}

// The set is a grid of six columns (pawn, knight, bishop, rook, queen, king) by four rows:
// White pictures, their masks, Black pictures, their masks.
void TChessBrd::BuildPieceImages() {
    const TBitmap& source = IsValidPieceSet(&FCustomPieceSet) ? FCustomPieceSet : BuiltInPieceSet;
    const int edge = source.Height() / 4;
    FPieceImageSize = edge;
    PieceImages->SetSize(edge, edge);
    const QRect cell(0, 0, edge, edge);
    TBitmap picture(edge, edge);
    TBitmap mask(edge, edge);
    for (int color = 0; color < 2; ++color)
        for (int piece = 0; piece < 6; ++piece) {
            picture.CopyRect(cell, source, cell.translated(piece * edge, 2 * color * edge));
            mask.CopyRect(cell, source, cell.translated(piece * edge, (2 * color + 1) * edge));
            PieceImageIndex[color][piece] = PieceImages->Add(picture.Image(), mask.Image());
        }
}

bool TChessBrd::HasImage(const TBitmap* bitmap) {
    return bitmap && bitmap->Width() > 0 && bitmap->Height() > 0;
}

bool TChessBrd::IsValidPieceSet(const TBitmap* bitmap) {
    return HasImage(bitmap) && 2 * bitmap->Width() == 3 * bitmap->Height();
}

int TChessBrd::ImageIndexOf(char piece) const {
    constexpr std::string_view letters = "PNBRQKpnbrqk";
    const std::size_t k = letters.find(piece);
    if (k == std::string_view::npos)
        return -1;
    return PieceImageIndex[k / 6][k % 6];
}
