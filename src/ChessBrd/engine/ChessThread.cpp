#include "ChessBrd/engine/ChessThread.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// How long a cycle without work waits before it looks again by itself: short enough that the
// computer playing both sides goes on at once, long enough that waiting for the user costs
// nothing worth measuring.
constexpr auto IdlePause = 50ms;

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
    Interrupt();
}

void TChessThread::Execute() {
    while (!Terminated()) {
        if (!SearchIfComputerToMove())
            IdleWait(IdlePause);
        CallBoard(TurnDone);
    }
}

bool TChessThread::SearchIfComputerToMove() {
    if (!BoardLink.ComputerToMove())
        return false;
    if (RefusedPosition && *RefusedPosition == LinkedPosition())
        return false;
    RefusedPosition.reset();
    SearchAndDeliver();
    return true;
}

void TChessThread::SearchAndDeliver() {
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
        RefusedPosition = LinkedPosition();
}

TChessThread::PositionKey TChessThread::LinkedPosition() const {
    PositionKey key;
    std::copy_n(BoardLink.Board + 1, 64, key.Placement.begin());
    key.WhiteToMove = BoardLink.WhiteToMove->load();
    key.Castling = BoardLink.CastlingAllowed->load().ToByte();
    key.EnPassant = *BoardLink.EnPassant;
    return key;
}

void TChessThread::CallBoard(const std::function<void()>& call) {
    Synchronize([&] {
        if (call)
            call();
    });
}
