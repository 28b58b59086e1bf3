/*
 * Carries what happens in the game to the board's picture and to the host. Changes of position
 * repaint the squares concerned and may slide the moving piece, while the other notices fire the
 * board's event of the same name with the board as sender. Two queries let the game ask whether
 * the host handles mate or a draw.
 */
#include "ChessBrd/ChessBrd.h"

// The piece the user has just dropped is already where it belongs.
void TChessBrd::ShowPieceLeaving(Square oldSq, Square newSq) {
    PaintSquare(oldSq);
    // Both squares must match the drop for the slide to be skipped; a move that shares just one of
    // them still slides.
    if (FAnimateMoves && (oldSq != DragFromSquare || newSq != DropSquare)) {
        // Painting the square left behind wiped its grid lines, so they are restored before the
        // slide starts.
        DrawGridLines();
        AnimateMove(oldSq, newSq, FAnimationDelay);
    }
}

void TChessBrd::RedrawSquares(std::span<const Square> squares) {
    for (Square sq : squares) {
        PaintSquare(sq);
        if (Board[sq] != ' ')
            DrawPiece(sq, Board[sq]);
    }
    DrawGridLines();
}

void TChessBrd::TGameView::PieceLeaving(Square from, Square to) {
    Board.ShowPieceLeaving(from, to);
}

void TChessBrd::TGameView::SquaresChanged(std::span<const Square> squares) {
    Board.RedrawSquares(squares);
}

void TChessBrd::TGameView::OnLegalMove(Square oldSq, Square newSq) {
    FireEvent(Board.OnLegalMove, &Board, oldSq, newSq);
}

void TChessBrd::TGameView::OnCapture(Square oldSq, Square newSq, char captured) {
    FireEvent(Board.OnCapture, &Board, oldSq, newSq, captured);
}

void TChessBrd::TGameView::OnPromotion(Square oldSq, Square newSq, char& newPiece) {
    // newPiece refers to the caller's own variable, unlike the captured piece above, which is a
    // copy.
    FireEvent(Board.OnPromotion, &Board, oldSq, newSq, newPiece);
}

void TChessBrd::TGameView::OnCastle(Square oldSq, Square newSq) {
    FireEvent(Board.OnCastle, &Board, oldSq, newSq);
}

void TChessBrd::TGameView::OnCheck(Square oldSq, Square newSq) {
    FireEvent(Board.OnCheck, &Board, oldSq, newSq);
}

void TChessBrd::TGameView::OnMate(Square oldSq, Square newSq) {
    FireEvent(Board.OnMate, &Board, oldSq, newSq);
}

void TChessBrd::TGameView::OnStaleMate(Square oldSq, Square newSq) {
    FireEvent(Board.OnStaleMate, &Board, oldSq, newSq);
}

void TChessBrd::TGameView::OnDraw() {
    FireEvent(Board.OnDraw, &Board);
}

void TChessBrd::TGameView::OnNoMatingMaterial() {
    FireEvent(Board.OnNoMatingMaterial, &Board);
}

void TChessBrd::TGameView::OnThreefoldPosition() {
    FireEvent(Board.OnThreefoldPosition, &Board);
}

void TChessBrd::TGameView::OnPaint() {
    FireEvent(Board.OnPaint, &Board);
}

bool TChessBrd::TGameView::MateEndsGame() const {
    // The answer depends only on whether a handler is set, so adding or removing one changes more
    // than who is notified.
    return bool(Board.OnMate);
}

bool TChessBrd::TGameView::DrawEndsGame() const {
    return bool(Board.OnDraw);
}
