#include "ChessBrd/handoff/ChessThread.h"

TChessThread::~TChessThread() {
    StopRequested = true;
    Release();
}

void TChessThread::SetTask(const EngineTask& task) {
    std::lock_guard lock(TaskMutex);
    Task = task;
}

void TChessThread::RequestStop() {
    StopRequested = true;
    CountChange();
}

void TChessThread::LookAgain(const EngineTask& task) {
    SetTask(task);
    CountChange();
}

void TChessThread::CountChange() {
    {
        std::lock_guard lock(TaskMutex);
        ++Changes;
    }
    Interrupt();
}

// A cycle without work waits for whatever can bring some: LookAgain, a halt, a wake or the
// release. The computer's own move needs none of them: the cycle after it looks at once.
void TChessThread::Execute() {
    while (!Terminated()) {
        if (!SearchIfComputerToMove())
            IdleWait();
        CallBoard(TurnDone);
    }
}

bool TChessThread::SearchIfComputerToMove() {
    EngineTask task;
    unsigned changesSeen = 0;
    {
        std::lock_guard lock(TaskMutex);
        task = Task;
        changesSeen = Changes;
    }
    if (!task.ComputerToMove || RefusedAtChange == changesSeen)
        return false;
    RefusedAtChange.reset();
    SearchAndDeliver(task, changesSeen);
    return true;
}

void TChessThread::SearchAndDeliver(const EngineTask& task, unsigned changesSeen) {
    SetPriority(task.Priority);
    Busy = true;
    ChooseMove(task.Position, task.Depth);
    if (StopRequested)
        return;
    Busy = false;
    const EngineMove move = BestMove();
    bool made = false;
    CallBoard([&] { made = DeliverMove(move, task.Position); });
    if (!made)
        RefusedAtChange = changesSeen;
}

void TChessThread::CallBoard(const std::function<void()>& call) {
    Synchronize([&] {
        if (call)
            call();
    });
}
