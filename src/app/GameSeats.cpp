#include "GameSeats.h"

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/arbiter/GameArbiter.h"
#include "ChessBrd/model/Fen.h"
#include "GameDocument.h"
#include "GameKeeper.h"
#include "GameNavigation.h"
#include "Settings.h"
#include "StatusPanels.h"
#include "uSetUpPosition.h"

#include <utility>

TGameSeats::TGameSeats(TGameArbiter& arbiter, TStatusPanels& panels, TGameDocument& document,
                       TSettings& choices, std::function<void()> keepChoices,
                       std::function<void()> gameLeft)
    : Arbiter(arbiter), Panels(panels), Document(document), Choices(choices),
      KeepChoices(std::move(keepChoices)), GameLeft(std::move(gameLeft)) {}

void TGameSeats::StartGame(bool userPlaysWhite) {
    Document.Forget();
    LeaveGame(true);
    Arbiter.StartGame(userPlaysWhite);
    KeepUsersSide(userPlaysWhite);
}

void TGameSeats::StartGame(const TChessGame& setUp) {
    Document.Forget();
    ShowGame(setUp, setUp.WhiteToMove());
}

void TGameSeats::ShowGame(const TChessGame& game, bool userPlaysWhite) {
    LeaveGame(game.WhiteToMove());
    Arbiter.ShowGame(game, userPlaysWhite);
    KeepUsersSide(userPlaysWhite);
}

// The old game's computer leaves first, so that no move of it lands on the panels of the next
// one.
void TGameSeats::LeaveGame(bool nextWhiteToMove) {
    Arbiter.LeaveBothSidesToUser();
    GameLeft();
    Panels.ShowGameGoingOn(nextWhiteToMove);
}

void TGameSeats::AskToSetUp(QWidget& window, const TChessBrd& board) {
    TFSetUpPosition dialog(FenOfGame(board.Game()), &window);
    dialog.SetSquareColours(ToQColor(board.SquareColorLight()), ToQColor(board.SquareColorDark()));
    if (dialog.exec() == QDialog::Accepted)
        StartGame(dialog.Game());
}

void TGameSeats::ShowKeptGame(TKeptGame kept, TGameNavigation& navigation) {
    Document.Resume(std::move(kept.Opened), kept.SaveTo);
    ShowGame(kept.Game, Choices.UserPlaysWhite);
    if (kept.Shown != kept.Game.LastPly())
        navigation.ShowPosition(MoveOfPly(kept.Shown), WhiteOfPly(kept.Shown));
}

void TGameSeats::PlayOn() {
    const bool userPlaysWhite = Arbiter.Game().WhiteToMove();
    Arbiter.PlayOn(userPlaysWhite);
    KeepUsersSide(userPlaysWhite);
    Panels.ShowGameGoingOn(Arbiter.Game().WhiteToMove());
}

void TGameSeats::KeepUsersSide(bool userPlaysWhite) {
    Choices.UserPlaysWhite = userPlaysWhite;
    KeepChoices();
}
