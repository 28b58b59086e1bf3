#include "ChessBrd/ChessBrd.h"
#include "platform/ImageList.h"

#include <array>
#include <string_view>

namespace {

// The built-in set is drawn at 40 pixels a square and, from the same drawings, at the device
// pixel ratios desktops use: 1.25, 1.5, 2 and 3.
constexpr std::array BuiltInCellSizes{40, 50, 60, 80, 120};

// The smallest drawing with at least `pixels` to a cell, so that a ratio between two is scaled
// down, never up; the largest above them all.
int BuiltInCellSizeFor(qreal pixels) {
    for (int size : BuiltInCellSizes)
        if (size >= pixels)
            return size;
    return BuiltInCellSizes.back();
}

// The built-in set's cells hold 40 pixels of the board at any ratio; at a ratio above 1 they
// are cut from the sharper drawing of the same pieces.
TBitmap BuiltInPieceSetFor(const TBitmap& builtIn, qreal pixelRatio) {
    const int edge = builtIn.Height() / 4;
    const int cellSize = BuiltInCellSizeFor(edge * pixelRatio);
    TBitmap sharper;
    if (cellSize == edge || !sharper.LoadFromResource(QString("SETQUORIN%1").arg(cellSize)))
        return builtIn;
    return sharper;
}

} // namespace

void TChessBrd::LoadBuiltInPieceSet() {
    BuiltInPieceSet.LoadFromResource("SETQUORIN40");
}

// The set is a grid of six columns (pawn, knight, bishop, rook, queen, king) by four rows:
// White pictures, their masks, Black pictures, their masks. The images are kept at the
// control's device pixel ratio, scaled smoothly from the set's cells when these are not that
// size.
void TChessBrd::BuildPieceImages() {
    const qreal ratio = devicePixelRatio();
    const bool custom = IsValidPieceSet(&FCustomPieceSet);
    const TBitmap source = custom ? FCustomPieceSet : BuiltInPieceSetFor(BuiltInPieceSet, ratio);
    FPieceImageSize = (custom ? FCustomPieceSet : BuiltInPieceSet).Height() / 4;
    PieceImages->SetSize(FPieceImageSize, FPieceImageSize, ratio);
    const int edge = source.Height() / 4;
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
