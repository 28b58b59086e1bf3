#include "ChessBrd/ArbiterView.h"

#include "ChessBrd/ChessBrd.h"
#include "platform/Timer.h"

TArbiterView::TArbiterView(TChessBrd& board) : Board(board), Timer(std::make_unique<TTimer>()) {
    Timer->OnTimer = [this] { Board.FArbiter.Poll(); };
}

TArbiterView::~TArbiterView() = default;

bool TArbiterView::MayStartTurns() const {
    return !Board.IsDesigning() && !Board.IsLoading();
}

// A drag begun in the position being left ends quietly: its drop would play a piece of the
// new one.
void TArbiterView::LeavingPosition() {
    Board.LoseDrag();
}

void TArbiterView::Redraw() {
    Board.Paint();
}

void TArbiterView::GameChanged() {
    emit Board.GameChanged();
}

void TArbiterView::ComputerTurnStarted() {
    emit Board.ComputerTurnStarted();
}

// The user's side at the bottom.
void TArbiterView::UserSeated(bool white) {
    if (Board.WhiteOnTop() == white)
        Board.SetWhiteOnTop(!white);
}

bool TArbiterView::HasCustomEngine() const {
    return bool(Board.OnCalculateMove);
}

void TArbiterView::CalculateMove(Square& oldSq, Square& newSq) {
    FireEvent(Board.OnCalculateMove, &Board, oldSq, newSq);
}

void TArbiterView::CalculationFailed(Square oldSq, Square newSq) {
    FireEvent(Board.OnCalculationFailed, &Board, oldSq, newSq);
}

void TArbiterView::Start(int milliseconds) {
    Timer->SetInterval(milliseconds);
    Timer->SetEnabled(true);
}

void TArbiterView::Stop() {
    Timer->SetEnabled(false);
}
