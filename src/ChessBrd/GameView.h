#pragma once

#include "ChessBrd/model/GameObserver.h"

#include <span>

class TChessBrd;

// The board's observer of its game: draws and announces what the game reports.
class TGameView : public TGameObserver {
public:
    explicit TGameView(TChessBrd& board) : Board(board) {}
    void PieceLeaving(Square from, Square to) override;
    void SquaresChanged(std::span<const Square> squares) override;
    void OnLegalMove(Square oldSq, Square newSq) override;
    void OnCapture(Square oldSq, Square newSq, char captured) override;
    void OnPromotion(Square oldSq, Square newSq, char& newPiece) override;
    void OnCastle(Square oldSq, Square newSq) override;
    void OnCheck(Square oldSq, Square newSq) override;
    void OnMate(Square oldSq, Square newSq) override;
    void OnStaleMate(Square oldSq, Square newSq) override;
    void OnDraw() override;
    void OnNoMatingMaterial() override;
    void OnThreefoldPosition() override;
    void OnPaint() override;
    // Only an announced mate or draw ends the game.
    bool MateEndsGame() const override;
    bool DrawEndsGame() const override;

private:
    TChessBrd& Board;
};
