/*
 * Each way into a game ends by storing the user's side in the settings and calling the save
 * callback. Starting or showing a game first goes through LeaveGame, which gives both sides to the
 * user before the arbiter takes up the next game. Playing on keeps the arbiter's present game and
 * skips that step.
 */
#include "GameSeats.h"

#include "ChessBrd/arbiter/GameArbiter.h"
#include "GameDocument.h"
#include "Settings.h"
#include "StatusPanels.h"

#include <utility>

TGameSeats::TGameSeats(TGameArbiter& arbiter, TStatusPanels& panels, TGameDocument& document,
                       TSettings& choices, std::function<void()> keepChoices,
                       std::function<void()> gameLeft)
    : Arbiter(arbiter), Panels(panels), Document(document), Choices(choices),
      KeepChoices(std::move(keepChoices)), GameLeft(std::move(gameLeft)) {}

void TGameSeats::StartGame(bool userPlaysWhite) {
    Document.Forget();
    // White moves first in a new game, whichever side the user takes.
    LeaveGame(true);
    Arbiter.StartGame(userPlaysWhite);
    KeepUsersSide(userPlaysWhite);
}

void TGameSeats::ShowGame(const TChessGame& game, bool userPlaysWhite) {
    // Asked of the game passed in, because the arbiter still holds the old one here.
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
