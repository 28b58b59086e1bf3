/*
 * Turns a resignation, an agreed draw, a claimed draw and the 75-move limit into a recorded end of
 * the game. The menu items trigger the matching methods, each of which checks GoesOn for itself
 * and hands result, reason and outcome to Conclude. GameChanged has to run after a change of the
 * game, as it drops an end that play has gone past and applies the 75-move limit.
 */
#include "GameEnding.h"

#include "ChessBrd/arbiter/GameArbiter.h"
#include "DrawAcceptance.h"
#include "StatusPanels.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>
#include <utility>

namespace {

// Every end the players bring about terminates the game in the normal way.
const char Termination[] = "normal";
const char DrawResult[] = "1/2-1/2";

} // namespace

TGameEnding::TGameEnding(QWidget& window, const TItems& items, TGameArbiter& arbiter,
                         TStatusPanels& panels, std::function<bool()> ownEngineJudges)
    : Window(window), Items(items), Arbiter(arbiter), Panels(panels),
      OwnEngineJudges(std::move(ownEngineJudges)) {
    // The action is the context object, so the connection lasts as long as the action; this object
    // must live while the items can still be triggered.
    QObject::connect(Items.Resign, &QAction::triggered, Items.Resign, [this] { Resign(); });
    QObject::connect(Items.OfferDraw, &QAction::triggered, Items.OfferDraw,
                     [this] { OfferDraw(); });
    QObject::connect(Items.ClaimDraw, &QAction::triggered, Items.ClaimDraw,
                     [this] { ClaimDraw(); });
}

void TGameEnding::OfferItems() {
    const bool goesOn = GoesOn();
    Items.Resign->setEnabled(goesOn);
    Items.OfferDraw->setEnabled(goesOn);
    // The clock counts half-moves: at 99 the claim stays disabled, at 100 it is offered.
    Items.ClaimDraw->setEnabled(goesOn && Arbiter.Game().HalfMoveClock() >= ClaimableHalfMoves);
}

void TGameEnding::Resign() {
    if (!GoesOn() || !ResignationConfirmed())
        return;
    const bool userWhite = Arbiter.UserPlaysWhite();
    Conclude({userWhite ? "0-1" : "1-0", Termination},
             userWhite ? "White resigns" : "Black resigns",
             userWhite ? "Black wins" : "White wins");
}

bool TGameEnding::ResignationConfirmed() {
    QMessageBox question(QMessageBox::Question, "Resign", "Do you resign this game?",
                         QMessageBox::Yes | QMessageBox::No, &Window);
    question.setObjectName(ResignQuestionName);
    return question.exec() == QMessageBox::Yes;
}

void TGameEnding::OfferDraw() {
    if (!GoesOn())
        return;
    if (ComputerAcceptsDraw(Arbiter, OwnEngineJudges()))
        Conclude({DrawResult, Termination}, "Draw agreed", "Draw");
    else
        Panels.ShowNote("Draw declined");
}

void TGameEnding::ClaimDraw() {
    if (GoesOn() && Arbiter.Game().HalfMoveClock() >= ClaimableHalfMoves)
        Conclude({DrawResult, Termination}, "Draw: fifty moves", "Draw");
}

// A game that goes on again has no end of this kind. A mate on the last of the seventy-five
// moves still wins: the position ended that game first.
void TGameEnding::GameChanged() {
    if (!Arbiter.Ended())
        Ending.reset();
    const TChessGame& game = Arbiter.Game();
    // Only the last position counts, so stepping back through the record does not end the game at
    // an earlier one.
    if (GoesOn() && game.ShownPly() == game.LastPly() && game.HalfMoveClock() >= DrawnHalfMoves)
        Conclude({DrawResult, Termination}, "Draw: 75 moves", "Draw");
}

void TGameEnding::Conclude(const PgnGameEnd& end, const QString& reason, const QString& outcome) {
    // Set before Concluded runs, so that its handler already finds the result in End().
    Ending = end;
    Arbiter.EndGame();
    Panels.ShowEnd(reason, outcome);
    Concluded();
}

bool TGameEnding::GoesOn() const {
    // "*" is PGN's result for an undecided game, so a game decided by its position cannot be
    // resigned or drawn either.
    return !Arbiter.Ended() && PgnResult(Arbiter.Game()) == "*";
}
