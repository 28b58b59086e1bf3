#pragma once

#include "ChessBrd/arbiter/ArbiterObserver.h"
#include "ChessBrd/arbiter/PollClock.h"

#include <memory>

class TChessBrd;
class TTimer;

// The board's observer of its arbiter: carries out what the arbiter decides (draws, announces,
// asks the host's custom engine) and wakes it with a timer while it polls.
class TArbiterView : public TArbiterObserver, public TPollClock {
public:
    explicit TArbiterView(TChessBrd& board);
    ~TArbiterView() override;
    bool MayStartTurns() const override;
    void LeavingPosition() override;
    void Redraw() override;
    void GameChanged() override;
    void ComputerTurnStarted() override;
    void UserSeated(bool white) override;
    bool HasCustomEngine() const override;
    void CalculateMove(Square& oldSq, Square& newSq) override;
    void CalculationFailed(Square oldSq, Square newSq) override;
    void Start(int milliseconds) override;
    void Stop() override;

private:
    TChessBrd& Board;
    std::unique_ptr<TTimer> Timer;
};
