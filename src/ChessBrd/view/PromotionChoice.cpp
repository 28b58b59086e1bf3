#include "ChessBrd/view/PromotionChoice.h"

#include "ChessBrd/arbiter/GameArbiter.h"
#include "ChessBrd/view/BoardPainter.h"
#include "platform/PictureChooser.h"

#include <cctype>
#include <string_view>

namespace {

// In the order the chooser shows them, the first the one Enter picks.
constexpr std::string_view PromotionPieces = "qrbn";

} // namespace

bool TPromotionChoice::Offer(Square from, Square to) {
    const TChessGame& game = Arbiter.Game();
    const char pawn = game.BoardSlots()[from];
    const int rank = TChessGame::RankOfSquare(to);
    const bool promotes = (pawn == 'P' && rank == 8) || (pawn == 'p' && rank == 1);
    if (!FAsk || !promotes || !game.IsLegalMove(from, to))
        return false;
    if (!Chooser) {
        Chooser = new TPictureChooser(&Board);
        Chooser->OnPick = [this](int option) { PlayChosen(option); };
        Chooser->OnCancel = [this] { OnPutBack(); };
    }
    From = from;
    To = to;
    std::vector<TPictureChooser::Option> options;
    for (const char piece : PromotionPieces)
        options.push_back(
            {Painter.PieceImages().MaskedImage(pawn == 'P' ? char(std::toupper(piece)) : piece),
             Qt::Key(std::toupper(piece))});
    // From the last rank towards the middle of the board, whichever side is on top.
    const TBoardGeometry& where = Painter.Geometry();
    const QRect cell(where.SquareTopLeft(to), QSize(where.SquareSize, where.SquareSize));
    const bool onTopRank = cell.top() < where.Origin.y() + 4 * where.SquareSize;
    Chooser->Offer(options, cell, onTopRank);
    return true;
}

bool TPromotionChoice::Offering() const {
    return Chooser && Chooser->Offering();
}

// The pick is PromotionPiece for this move only, as a host's OnPromotion handler could set it;
// a value the handler itself leaves stays.
void TPromotionChoice::PlayChosen(int option) {
    TChessGame& game = Arbiter.Game();
    const char before = game.PromotionPiece();
    const char chosen = PromotionPieces[option];
    game.SetPromotionPiece(chosen);
    const bool made = Arbiter.UserMove(Move{From, To});
    if (game.PromotionPiece() == chosen)
        game.SetPromotionPiece(before);
    if (!made)
        OnPutBack();
}
