#include "ChessBrd/ChessBrd.h"
#include "platform/PictureChooser.h"

#include <cctype>
#include <string_view>

namespace {

// In the order the chooser shows them, the first the one Enter picks.
constexpr std::string_view PromotionPieces = "qrbn";

} // namespace

bool TChessBrd::OfferPromotionChoice(Square oldSq, Square newSq) {
    const char pawn = Board[oldSq];
    const bool promotes =
        (pawn == 'P' && RankOfSquare(newSq) == 8) || (pawn == 'p' && RankOfSquare(newSq) == 1);
    if (!AskPromotionPiece() || !promotes || !IsLegalMove(oldSq, newSq))
        return false;
    if (!PromotionChooser) {
        PromotionChooser = new TPictureChooser(this);
        PromotionChooser->OnPick = [this](int option) { PlayChosenPromotion(option); };
        PromotionChooser->OnCancel = [this] { PutDraggedPieceBack(); };
    }
    std::vector<TPictureChooser::Option> options;
    for (const char piece : PromotionPieces)
        options.push_back({PieceImages.MaskedImage(pawn == 'P' ? char(std::toupper(piece)) : piece),
                           Qt::Key(std::toupper(piece))});
    // From the last rank towards the middle of the board, whichever side is on top.
    const QRect cell(SquareTopLeft(newSq), QSize(SizeOfSquare(), SizeOfSquare()));
    const bool onTopRank = cell.top() < BoardOrigin.y() + 4 * SizeOfSquare();
    PromotionChooser->Offer(options, cell, onTopRank);
    return true;
}

// The pick is PromotionPiece for this move only, as a host's OnPromotion handler could set it;
// a value the handler itself leaves stays.
void TChessBrd::PlayChosenPromotion(int option) {
    const char before = FGame.PromotionPiece();
    const char chosen = PromotionPieces[option];
    FGame.SetPromotionPiece(chosen);
    const bool made = MoveFromDrop(DragFromSquare, DropSquare);
    if (FGame.PromotionPiece() == chosen)
        FGame.SetPromotionPiece(before);
    if (!made)
        PutDraggedPieceBack();
}
