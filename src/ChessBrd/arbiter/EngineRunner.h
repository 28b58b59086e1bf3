#pragma once

// What the arbiter expects of whatever runs the built-in engine (a worker thread in the
// board): turns handed to it, halts, and the move found handed back with the position it was
// found in. Every call, both ways, happens on the arbiter's thread.

#include "ChessBrd/arbiter/EngineTurn.h"

#include <functional>

class TEngineRunner {
public:
    virtual ~TEngineRunner() = default;

    // Set by the arbiter: the move found for the position searched; true when it was made.
    std::function<bool(EngineMove move, const EnginePosition& searched)> MoveFound;
    // Set by the arbiter: a turn has ended; goOn is false after a halt.
    std::function<void(bool goOn)> TurnEnded;

    // A new turn, which forgets any halt or Move Now of the last one.
    virtual void StartTurn(const EngineTurn& turn) = 0;
    // Something that may change what the arbiter makes of the move has changed, and this is
    // the turn now: a position whose move was refused is searched again.
    virtual void LookAgain(const EngineTurn& turn) = 0;
    // Returns once the engine has stopped and hands over nothing more.
    virtual void Halt() = 0;
    virtual bool Thinking() const = 0;
    // The running search plays the move of its last finished depth.
    virtual void MoveNow() = 0;
    virtual EngineProgress Progress() const = 0;
};
