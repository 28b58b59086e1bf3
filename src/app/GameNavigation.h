#pragma once

// Moving through the game's record: Move Backward and Move Forward for the user, Move Now for
// the computer, and the position the user picks in the move list. The Game menu offers each
// only when it can act.

class QAction;
class TGameArbiter;
class TStatusPanels;

class TGameNavigation {
public:
    struct TItems {
        QAction* MoveBack;
        QAction* MoveForward;
        QAction* MoveNow;
    };

    TGameNavigation(const TItems& items, TGameArbiter& arbiter, TStatusPanels& panels);

    // The arbiter says what a take-back or a replay can reach; after a failed calculation of
    // the host's engine nothing is taken back. Move Now, while the computer thinks.
    void OfferSteps();
    // The game goes on from the position taken back to, even after its end.
    void TakeBack();
    // A replay that reaches a mate shows it again, instead of whose move it is.
    void Replay();
    void MoveNow();
    // The board halts the computer to show another position, and it waits while an earlier one
    // is on show: a move made there replaces the rest of the record, and the game goes on from
    // it. Back at the last position, the computer goes on if it is to move.
    void ShowPosition(int move, bool white);

private:
    TItems Items;
    TGameArbiter& Arbiter;
    TStatusPanels& Panels;
};
