#pragma once

// What the arbiter tells its view (the board), and the host's custom engine it asks through
// it. Every call has a default that does nothing.

#include "ChessBrd/ChessTypes.h"

class TArbiterObserver {
public:
    virtual ~TArbiterObserver() = default;

    // Whether a computer's turn may start now (not while the view is being set up).
    virtual bool MayStartTurns() const { return true; }
    // The position is about to change other than by a move.
    virtual void LeavingPosition() {}
    // The position was replaced whole and must be drawn again.
    virtual void Redraw() {}
    // A move, take-back, replay, new or loaded game or set-up is complete.
    virtual void GameChanged() {}
    // The built-in engine has been given the turn of the side it plays.
    virtual void ComputerTurnStarted() {}
    // The user now plays this side.
    virtual void UserSeated(bool /*white*/) {}

    // The host's custom engine: whether the host has one to ask, its move, and its failure.
    virtual bool HasCustomEngine() const { return false; }
    virtual void CalculateMove(Square& /*oldSq*/, Square& /*newSq*/) {}
    virtual void CalculationFailed(Square /*oldSq*/, Square /*newSq*/) {}
};
