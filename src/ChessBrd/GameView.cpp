/*
 * Passes what the game reports on to the board: changed squares go to its drawing methods, moves
 * and outcomes to its event slots, with the board as sender. It keeps nothing but the reference to
 * the board, and the two questions at the end are answered from the same slots.
 */
#include "ChessBrd/GameView.h"

#include "ChessBrd/ChessBrd.h"

void TGameView::PieceLeaving(Square from, Square to) {
    Board.ShowPieceLeaving(from, to);
}

void TGameView::SquaresChanged(std::span<const Square> squares) {
    Board.RedrawSquares(squares);
}

void TGameView::OnLegalMove(Square oldSq, Square newSq) {
    FireEvent(Board.OnLegalMove, &Board, oldSq, newSq);
}

void TGameView::OnCapture(Square oldSq, Square newSq, char captured) {
    FireEvent(Board.OnCapture, &Board, oldSq, newSq, captured);
}

// The piece goes through by reference, so a handler's choice lands in the caller's own variable.
void TGameView::OnPromotion(Square oldSq, Square newSq, char& newPiece) {
    FireEvent(Board.OnPromotion, &Board, oldSq, newSq, newPiece);
}

void TGameView::OnCastle(Square oldSq, Square newSq) {
    FireEvent(Board.OnCastle, &Board, oldSq, newSq);
}

void TGameView::OnCheck(Square oldSq, Square newSq) {
    FireEvent(Board.OnCheck, &Board, oldSq, newSq);
}

void TGameView::OnMate(Square oldSq, Square newSq) {
    FireEvent(Board.OnMate, &Board, oldSq, newSq);
}

void TGameView::OnStaleMate(Square oldSq, Square newSq) {
    FireEvent(Board.OnStaleMate, &Board, oldSq, newSq);
}

void TGameView::OnDraw() {
    FireEvent(Board.OnDraw, &Board);
}

void TGameView::OnNoMatingMaterial() {
    FireEvent(Board.OnNoMatingMaterial, &Board);
}

void TGameView::OnThreefoldPosition() {
    FireEvent(Board.OnThreefoldPosition, &Board);
}

void TGameView::OnPaint() {
    FireEvent(Board.OnPaint, &Board);
}

// Looked up at each call, so setting or clearing the handler changes the answer at once.
bool TGameView::MateEndsGame() const {
    return bool(Board.OnMate);
}

bool TGameView::DrawEndsGame() const {
    return bool(Board.OnDraw);
}
