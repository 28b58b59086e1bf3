#pragma once

// The engine's worker thread: on each cycle it checks whether the computer is to move, searches
// if so, hands the move to the board and ends the cycle with the board's TurnDone.

#include "ChessBrd/engine/ChessEngine.h"
#include "platform/Thread.h"

#include <atomic>
#include <functional>
#include <optional>

class TChessThread : public TThread, public TChessEngine {
public:
    TChessThread() = default;
    ~TChessThread() override;

    // A search is running; the board's Thinking reads it.
    std::atomic<bool> Busy{false};
    // The board's MakeMove, run on the window thread while the worker waits.
    std::function<bool(Square oldSq, Square newSq)> DeliverMove;
    // The board's end-of-cycle handler, run on the window thread while the worker waits.
    std::function<void()> TurnDone;

    // Window thread: abandons the current search and ends an idle wait, so that the cycle ends
    // soon. Like LookAgain, it forgets a refused move.
    void RequestStop();
    // Window thread: something that may change what the board makes of our move has changed
    // (a move, a write of the position or of a flag): a position whose move the board refused
    // is searched again, and an idle worker looks at once.
    void LookAgain();

protected:
    void Execute() override;

private:
    // True when the cycle searched.
    bool SearchIfComputerToMove();
    void SearchAndDeliver(unsigned changesSeen);
    void CallBoard(const std::function<void()>& call);

    // Counts the calls of LookAgain and RequestStop.
    std::atomic<unsigned> Changes{0};
    // The count of changes when the board last refused the move we found (no legal move, the
    // game is over, or the side is the network's): until it moves on, a search would give the
    // same answer.
    std::optional<unsigned> RefusedAtChange;
};
