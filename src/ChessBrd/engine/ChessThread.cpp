#include "ChessBrd/engine/ChessThread.h"

namespace {

Square SquareOfEngineSquare(std::uint8_t engineSquare) {
    return Square(engineSquare + 1);
}

} // namespace

TChessThread::~TChessThread() {
    StopRequested = true;
    Release();
}

void TChessThread::RequestStop() {
    StopRequested = true;
    LookAgain();
}

void TChessThread::LookAgain() {
    ++Changes;
    Interrupt();
}

// A cycle without work waits for whatever can bring some: LookAgain, a halt, a park followed
// by a wake, or the release. The computer's own move needs none of them: the cycle after it
// looks at once.
void TChessThread::Execute() {
    while (!Terminated()) {
        if (!SearchIfComputerToMove())
            IdleWait();
        CallBoard(TurnDone);
    }
}

bool TChessThread::SearchIfComputerToMove() {
    if (!BoardLink.ComputerToMove())
        return false;
    const unsigned changesSeen = Changes;
    if (RefusedAtChange == changesSeen)
        return false;
    RefusedAtChange.reset();
    SearchAndDeliver(changesSeen);
    return true;
}

void TChessThread::SearchAndDeliver(unsigned changesSeen) {
    SetPriority(TThreadPriority(BoardLink.ThinkingPriority->load()));
    Busy = true;
    ChooseMove();
    if (StopRequested)
        return;
    Busy = false;
    const EngineMove move = BestMove();
    bool made = false;
    CallBoard([&] {
        made = DeliverMove(SquareOfEngineSquare(move.From), SquareOfEngineSquare(move.To));
    });
    if (!made)
        RefusedAtChange = changesSeen;
}

void TChessThread::CallBoard(const std::function<void()>& call) {
    Synchronize([&] {
        if (call)
            call();
    });
}
