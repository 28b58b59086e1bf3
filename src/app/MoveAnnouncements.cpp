#include "MoveAnnouncements.h"

#include "ChessBrd/ChessBrd.h"

TMoveAnnouncements::TMoveAnnouncements(TChessBrd& board) : Board(board) {
    connect(&Board, &TChessBrd::GameChanged, this, &TMoveAnnouncements::MoveComplete);
}

void TMoveAnnouncements::HandleMoves(TMoveEvent handler) {
    Board.OnLegalMove = [this, handler](TObject* sender, Square oldSq, Square newSq) {
        MoveUnderWay = true;
        Hold([handler, sender, oldSq, newSq] { handler(sender, oldSq, newSq); });
    };
}

// The move's handlers are called in the order the board announced, once the move is over.
void TMoveAnnouncements::Hold(std::function<void()> handling) {
    Held.push_back(std::move(handling));
    if (!MoveUnderWay)
        MoveComplete();
}

void TMoveAnnouncements::MoveComplete() {
    MoveUnderWay = false;
    for (const std::function<void()>& handling : std::exchange(Held, {}))
        handling();
}
