#include "ChessBrd/handoff/ChessThread.h"

TChessThread::TChessThread() {
    IterationDone = [this](int depth) { FinishDepth(depth); };
}

TChessThread::~TChessThread() {
    StopRequested = true;
    Release();
}

void TChessThread::SetTask(const EngineTask& task) {
    std::lock_guard lock(TaskMutex);
    Task = task;
}

void TChessThread::RequestStop() {
    FMoveNowAsked = false;
    StopRequested = true;
    CountChange();
}

void TChessThread::LookAgain(const EngineTask& task) {
    SetTask(task);
    CountChange();
}

// Whichever of the two threads comes second sees the other's write and stops the search.
void TChessThread::MoveNow() {
    FMoveNowAsked = true;
    if (DepthDone > 0)
        StopRequested = true;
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

// A Move Now hands over the last finished depth's move; a halt, or a stop before any depth
// was finished, hands over nothing.
void TChessThread::SearchAndDeliver(const EngineTask& task, unsigned changesSeen) {
    SetPriority(task.Priority);
    StartProgress(task);
    Busy = true;
    if (task.Beginner)
        PlayAsBeginner(task.Position);
    else
        ChooseMove(task.Position, task.Depth);
    if (StopRequested && !(FMoveNowAsked && FinishedMove))
        return;
    Busy = false;
    bool made = false;
    if (FinishedMove)
        CallBoard([&] { made = DeliverMove(*FinishedMove, task.Position); });
    if (!made)
        RefusedAtChange = changesSeen;
}

void TChessThread::StartProgress(const EngineTask& task) {
    FinishedMove.reset();
    DepthDone = 0;
    DepthSought = task.Beginner ? 1 : task.Depth;
}

void TChessThread::FinishDepth(int depth) {
    FinishedMove = BestMove();
    DepthDone = depth;
    if (FMoveNowAsked)
        StopRequested = true;
}

// The beginner has no depths to cut short: a Move Now waits for its one look ahead.
void TChessThread::PlayAsBeginner(const EnginePosition& position) {
    FinishedMove = Beginner.ChooseMove(*this, position);
    DepthDone = 1;
}

void TChessThread::CallBoard(const std::function<void()>& call) {
    Synchronize([&] {
        if (call)
            call();
    });
}
