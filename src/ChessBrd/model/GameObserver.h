#pragma once

// What a game reports while it changes, each call at the step where it happens, so that a
// view can draw and announce the game as it goes. Every call has a default that does nothing.

#include "ChessBrd/ChessTypes.h"

#include <span>

class TGameObserver {
public:
    virtual ~TGameObserver() = default;

    // The piece on from is about to go to to; the Board still holds it on from.
    virtual void PieceLeaving(Square /*from*/, Square /*to*/) {}
    // These squares hold something else now.
    virtual void SquaresChanged(std::span<const Square> /*squares*/) {}

    virtual void OnLegalMove(Square /*oldSq*/, Square /*newSq*/) {}
    virtual void OnCapture(Square /*oldSq*/, Square /*newSq*/, char /*captured*/) {}
    // The pawn on newSq becomes newPiece, which the observer may change.
    virtual void OnPromotion(Square /*oldSq*/, Square /*newSq*/, char& /*newPiece*/) {}
    virtual void OnCastle(Square /*oldSq*/, Square /*newSq*/) {}
    virtual void OnCheck(Square /*oldSq*/, Square /*newSq*/) {}
    virtual void OnMate(Square /*oldSq*/, Square /*newSq*/) {}
    virtual void OnStaleMate(Square /*oldSq*/, Square /*newSq*/) {}
    virtual void OnDraw() {}
    virtual void OnNoMatingMaterial() {}
    virtual void OnThreefoldPosition() {}
    // The move is complete.
    virtual void OnPaint() {}

    // Whether a mate, or a draw, ends the game (GameOver) at the moment it is announced.
    virtual bool MateEndsGame() const { return true; }
    virtual bool DrawEndsGame() const { return true; }
};
