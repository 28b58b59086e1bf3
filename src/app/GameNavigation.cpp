/*
 * Passes steps through the game's record to the arbiter and then brings the status panels into
 * line with the position reached.
 */
#include "GameNavigation.h"

#include "ChessBrd/arbiter/GameArbiter.h"
#include "StatusPanels.h"

#include <QAction>

TGameNavigation::TGameNavigation(const TItems& items, TGameArbiter& arbiter, TStatusPanels& panels)
    : Items(items), Arbiter(arbiter), Panels(panels) {}

void TGameNavigation::OfferSteps() {
    Items.MoveNow->setEnabled(Arbiter.Thinking());
    // Both must agree: the panels that a game is running, the arbiter that there is a move to take
    // back.
    Items.MoveBack->setEnabled(Panels.GameRunning() && Arbiter.CanTakeBack());
    Items.MoveForward->setEnabled(Arbiter.CanReplay());
}

void TGameNavigation::TakeBack() {
    Panels.ClearMessage();
    Arbiter.TakeBack();
    Panels.ShowSideToMove();
}

void TGameNavigation::Replay() {
    Panels.ClearMessage();
    Arbiter.Replay();
    if (!Arbiter.Game().GameOver())
        Panels.ShowSideToMove();
}

void TGameNavigation::MoveNow() {
    Arbiter.MoveNow();
}

void TGameNavigation::ShowPosition(int move, bool white) {
    // A refused position leaves the message and the side to move as they were.
    if (!Arbiter.GoToPosition(move, white))
        return;
    Panels.ClearMessage();
    Panels.ShowSideToMove();
    const TChessGame& game = Arbiter.Game();
    // At an earlier position the computer's turn is not started.
    if (game.ShownPly() == game.LastPly())
        Arbiter.StartComputerTurn();
}
