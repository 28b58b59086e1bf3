/*
 * Turns the board's announcements into texts and colours for two labels. The message panel holds
 * the latest announcement, while the play panel shows the side to move or the outcome kept in
 * Outcome. MoveMade wipes the outcome and message of the move before, so it has to come ahead of
 * Check, Mate and the others for the same move.
 */
#include "StatusPanels.h"

#include "ChessBrd/arbiter/GameArbiter.h"
#include "platform/Types.h"

#include <QLabel>
#include <QWidget>
#include <utility>

// Nothing is shown yet, and GameRunning stays false until ShowGameGoingOn is called.
TStatusPanels::TStatusPanels(const QWidget& window, QLabel& messages, QLabel& play,
                             const TGameArbiter& arbiter)
    : Window(window), Messages(messages), Play(play), Arbiter(arbiter) {}

void TStatusPanels::MoveMade() {
    Outcome.clear();
    ClearMessage();
    // ClearMessage has just wiped the engine's failure, so it is shown again after a computer's
    // move. After a user's move, the exchange empties the note and the tool tip goes with it.
    if (!EngineNote.isEmpty() && ComputerJustMoved())
        ShowAlarm(EngineNote);
    else if (!std::exchange(EngineNote, QString()).isEmpty())
        Messages.setToolTip(QString());
    ShowSideToMove();
}

void TStatusPanels::Check() {
    ShowAlarm("Check!");
}

void TStatusPanels::Mate() {
    ShowAlarm("Mate!");
    // The side to move is the one that is mated, so the other side wins.
    ShowOutcome(Arbiter.Game().WhiteToMove() ? "Black wins" : "White wins");
}

// Nothing is announced, and play may go on: the side to move has no move.
void TStatusPanels::StaleMate() {
    ShowOutcome("Draw");
}

void TStatusPanels::IllegalMove() {
    ShowAlarm("Illegal Move!");
}

// The board plays on after the announcement, so the take-back stays on offer. A mate with too
// little material left on the board is still won.
void TStatusPanels::NoMatingMaterial() {
    ShowAlarm("No Mating Material!");
    // This keeps "White wins" only if Mate was announced first.
    if (Outcome.isEmpty())
        ShowOutcome("Draw");
}

void TStatusPanels::ThreefoldPosition() {
    ShowMessage(ToQColor(clGreen), ToQColor(clWhite), "Threefold Position");
    ShowOutcome("Draw");
}

void TStatusPanels::CalculationFailed() {
    ShowAlarm("Error: calculation next move failed!");
    // Later moves do not set this back; only ShowGameGoingOn does.
    Running = false;
}

void TStatusPanels::ClearMessage() {
    ShowMessage(Window.palette().color(QPalette::Button), Qt::black, QString());
}

void TStatusPanels::WithdrawNotice(const QString& notice) {
    // A message that has since replaced the notice stays.
    if (Messages.text() == notice)
        ClearMessage();
}

void TStatusPanels::ShowSideToMove() {
    // Outcome is kept while the user looks back through the game: earlier positions show their
    // side to move, and the last one shows the result again.
    if (LastPositionShown() && !Outcome.isEmpty())
        Play.setText(Outcome);
    else
        ShowSideToMove(Arbiter.Game().WhiteToMove());
}

void TStatusPanels::ShowGameGoingOn(bool whiteToMove) {
    ClearMessage();
    Outcome.clear();
    ShowSideToMove(whiteToMove);
    Running = true;
}

void TStatusPanels::ShowEngineFailure(const QString& name, const QString& problem) {
    // The panel gets the short note, which MoveMade repeats, and the tool tip carries the problem
    // itself.
    EngineNote = QString("Engine failed: %1 \u2014 Kortalo plays").arg(name);
    ShowAlarm(EngineNote);
    Messages.setToolTip(QString("%1: %2").arg(name, problem));
}

void TStatusPanels::ShowMessage(const QColor& color, const QColor& textColor,
                                const QString& caption) {
    QPalette palette = Messages.palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::WindowText, textColor);
    Messages.setPalette(palette);
    Messages.setText(caption);
}

void TStatusPanels::ShowAlarm(const QString& caption) {
    ShowMessage(ToQColor(clRed), ToQColor(clWhite), caption);
}

void TStatusPanels::ShowSideToMove(bool whiteToMove) {
    Play.setText(whiteToMove ? "White plays" : "Black plays");
}

void TStatusPanels::ShowOutcome(const QString& outcome) {
    Outcome = outcome;
    Play.setText(outcome);
}

bool TStatusPanels::ComputerJustMoved() const {
    // Asked after the move, so with White to move it was Black who moved.
    return Arbiter.Game().WhiteToMove() ? Arbiter.ComputerPlaysBlack()
                                        : Arbiter.ComputerPlaysWhite();
}

bool TStatusPanels::LastPositionShown() const {
    const TChessGame& game = Arbiter.Game();
    return game.ShownPly() == game.LastPly();
}
