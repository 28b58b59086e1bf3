#pragma once

// The board announces a move's steps while the move is under way: the move itself first, then
// check, mate and the draws. The window's handlers of them run once the move is complete (the
// board's GameChanged), in the order announced, so that nothing of the window runs inside a
// half-made move. An announcement outside a move (a drop refused, a loaded game's end, a
// replay that reaches a mate, a host engine's failure) is handled at once.

#include "ChessBrd/ChessEvents.h"

#include <QObject>
#include <functional>
#include <vector>

class TChessBrd;

class TMoveAnnouncements : public QObject {
    Q_OBJECT

public:
    explicit TMoveAnnouncements(TChessBrd& board);

    // The board's OnLegalMove: it begins every move.
    void HandleMoves(TMoveEvent handler);
    // Any other event of the board, set to run its handler as above.
    template <typename Event, typename Handler>
    void Handle(Event& slot, Handler handler);

private:
    void Hold(std::function<void()> handling);
    void MoveComplete();

    TChessBrd& Board;
    bool MoveUnderWay = false;
    std::vector<std::function<void()>> Held;
};

template <typename Event, typename Handler>
void TMoveAnnouncements::Handle(Event& slot, Handler handler) {
    slot = [this, handler](auto* sender, auto... arguments) {
        Hold([handler, sender, arguments...] { handler(sender, arguments...); });
    };
}
