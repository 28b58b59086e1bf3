#pragma once

// The arbiter's engine runner: the engine's worker thread, given the arbiter's turns, with the
// halt that waits, handling the window's messages but not the user's input, until the worker
// is parked.

#include "ChessBrd/arbiter/EngineRunner.h"
#include "platform/Types.h"

#include <memory>

class TChessThread;
struct EngineTask;

class TEngineWorker : public TEngineRunner {
public:
    TEngineWorker();
    ~TEngineWorker() override;

    void StartTurn(const EngineTurn& turn) override;
    void LookAgain(const EngineTurn& turn) override;
    void Halt() override;
    bool Thinking() const override;
    void MoveNow() override;
    EngineProgress Progress() const override;
    void SetPriority(TThreadPriority priority);

private:
    EngineTask TaskOf(const EngineTurn& turn) const;
    void TurnDone();
    void WaitUntilParked();

    std::unique_ptr<TChessThread> Worker;
    TThreadPriority Priority = tpNormal;
};
