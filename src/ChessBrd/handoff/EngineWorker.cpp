#include "ChessBrd/handoff/EngineWorker.h"

#include "ChessBrd/handoff/ChessThread.h"
#include "platform/Application.h"

using namespace std::chrono_literals;

TEngineWorker::TEngineWorker() : Worker(std::make_unique<TChessThread>()) {
    Worker->DeliverMove = [this](EngineMove move, const EnginePosition& searched) {
        return MoveFound && MoveFound(move, searched);
    };
    Worker->TurnDone = [this] { TurnDone(); };
}

// The worker goes first, while everything it could call back into still exists.
TEngineWorker::~TEngineWorker() {
    Worker.reset();
}

EngineTask TEngineWorker::TaskOf(const EngineTurn& turn) const {
    EngineTask task;
    static_cast<EngineTurn&>(task) = turn;
    task.Priority = Priority;
    return task;
}

void TEngineWorker::StartTurn(const EngineTurn& turn) {
    Worker->StopRequested = false;
    Worker->ForgetMoveNow();
    Worker->SetTask(TaskOf(turn));
    Worker->Wake();
}

void TEngineWorker::LookAgain(const EngineTurn& turn) {
    Worker->LookAgain(TaskOf(turn));
}

void TEngineWorker::Halt() {
    Worker->RequestStop();
    WaitUntilParked();
}

// A halt asked for from inside the worker's own call to the board (an event handler of the
// engine's move) must not wait: the worker waits for that very call and cannot park. Held
// there, it reads nothing, so the caller may change the position; it parks as its cycle ends.
// The user's input waits meanwhile: a drop or a menu command handled inside the wait would
// start the engine again under the halt that is waiting for it to stop.
// The stop is asked for again on every round: a first paint handled inside the wait gives the
// engine its turn, which would otherwise keep it running for ever.
void TEngineWorker::WaitUntilParked() {
    while (!Worker->InSynchronizedCall() && !Worker->Suspended()) {
        Application::ProcessMessagesExceptUserInput();
        Worker->RequestStop();
        Worker->WaitForParkOrCall(10ms);
    }
}

bool TEngineWorker::Thinking() const {
    return Worker->Busy;
}

void TEngineWorker::MoveNow() {
    Worker->MoveNow();
}

EngineProgress TEngineWorker::Progress() const {
    return Worker->Progress();
}

void TEngineWorker::SetPriority(TThreadPriority priority) {
    Priority = priority;
    Worker->SetPriority(priority);
}

// The stop of a Move Now is no halt: the worker goes on with its cycles.
void TEngineWorker::TurnDone() {
    Worker->Busy = false;
    Worker->Park();
    if (TurnEnded)
        TurnEnded(!Worker->StopRequested || Worker->MoveNowAsked());
}
