#pragma once

#include "ChessBrd/ChessTypes.h"
#include "ChessBrd/model/Move.h"
#include "platform/Types.h"

#include <QRect>
#include <array>
#include <cstdint>

class TCanvas;
class TChessBrd;

// The marks on the board's squares: the last move framed, the marked or dragged piece's square
// framed and its targets dotted or ringed. They lie on the square under its piece, so every
// repaint of a square draws them from what was last decided to show.
class TBoardMarks {
public:
    explicit TBoardMarks(TChessBrd& board) : Board(board) {}

    // Repaints the squares whose marks have changed.
    void Refresh();
    // At a full repaint, what shows is decided afresh.
    void DrawAll(TCanvas& canvas);
    void DrawOn(TCanvas& canvas, Square square) const;

private:
    enum SquareMark : std::uint8_t { LastMoveMark = 1, HeldMark = 2, TargetMark = 4 };
    using SquareMarks = std::array<std::uint8_t, 65>;

    Move LastMoveOnShow() const;
    Square HeldSquare() const;
    bool PieceInHand(Square square) const;
    SquareMarks Wanted() const;
    void DrawFrame(TCanvas& canvas, const QRect& cell, TColor color) const;
    void DrawTarget(TCanvas& canvas, const QRect& cell, bool taking) const;

    TChessBrd& Board;
    SquareMarks Shown{}; // as drawn
};
