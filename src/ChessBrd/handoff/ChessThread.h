#pragma once

// The engine's worker thread: on each cycle it takes the latest task the board gave it,
// searches if the computer is to move, hands the move to the board together with the position
// it searched, and ends the cycle with the board's TurnDone.

#include "ChessBrd/arbiter/EngineTurn.h"
#include "ChessBrd/engine/Beginner.h"
#include "ChessBrd/engine/ChessEngine.h"
#include "platform/Thread.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

// The arbiter's turn, with the priority the worker searches at.
struct EngineTask : EngineTurn {
    TThreadPriority Priority = tpNormal;
};

class TChessThread : public TThread, public TChessEngine {
public:
    TChessThread();
    ~TChessThread() override;

    // A search is running; the board's Thinking reads it.
    std::atomic<bool> Busy{false};
    // The board makes the move if the position searched is still its own; run on the window
    // thread while the worker waits.
    std::function<bool(EngineMove move, const EnginePosition& searched)> DeliverMove;
    // The board's end-of-cycle handler, run on the window thread while the worker waits.
    std::function<void()> TurnDone;

    // Window thread: the task of the cycles to come, until the next one is given.
    void SetTask(const EngineTask& task);
    // Window thread: abandons the current search and ends an idle wait, so that the cycle ends
    // soon. Like LookAgain, it forgets a refused move.
    void RequestStop();
    // Window thread: something that may change what the board makes of our move has changed
    // (a move, a write of the position or of a flag), and this is the task now: a position
    // whose move the board refused is searched again, and an idle worker looks at once.
    void LookAgain(const EngineTask& task);
    // Window thread: the running search ends at once and hands over the move of its last
    // finished depth, or, before its first depth is finished, as soon as it is. RequestStop
    // withdraws it, and so does ForgetMoveNow.
    void MoveNow();
    void ForgetMoveNow() { FMoveNowAsked = false; }
    // A Move Now is pending or has been answered, and no halt has come since.
    bool MoveNowAsked() const { return FMoveNowAsked; }
    // Window thread: of the running search.
    EngineProgress Progress() const { return {DepthDone, DepthSought}; }

protected:
    void Execute() override;

private:
    // True when the cycle searched.
    bool SearchIfComputerToMove();
    void SearchAndDeliver(const EngineTask& task, unsigned changesSeen);
    void CallBoard(const std::function<void()>& call);
    void CountChange();
    void StartProgress(const EngineTask& task);
    void FinishDepth(int depth);
    void PlayAsBeginner(const EnginePosition& position);

    std::mutex TaskMutex;
    EngineTask Task;      // guarded by TaskMutex
    unsigned Changes = 0; // the calls of LookAgain and RequestStop; guarded by TaskMutex
    // The count of changes when the board last refused the move we found (no legal move, the
    // game is over, the side is the network's, or the position has moved on): until it moves
    // on, a search would give the same answer.
    std::optional<unsigned> RefusedAtChange;

    // The worker writes the progress; the window thread reads it.
    std::atomic<int> DepthDone{0};
    std::atomic<int> DepthSought{0};
    std::atomic<bool> FMoveNowAsked{false};
    // Worker only: the first move of the last finished depth's line. A search cut short leaves
    // a line of its unfinished depth behind, which may be wrong.
    std::optional<EngineMove> FinishedMove;
    TBeginner Beginner;
};
