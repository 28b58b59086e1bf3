#pragma once

#include "ChessBrd/ChessTypes.h"

#include <functional>

class QWidget;
class TBoardPainter;
class TGameArbiter;
class TPictureChooser;

// The drop of a pawn on its last rank, when the user is asked: the pieces it may become are
// offered over the board, the move is made once one is picked, and the pawn goes back when
// the choice is cancelled.
class TPromotionChoice {
public:
    TPromotionChoice(QWidget& board, TGameArbiter& arbiter, const TBoardPainter& painter)
        : Board(board), Arbiter(arbiter), Painter(painter) {}

    bool Ask() const { return FAsk; }
    void SetAsk(bool value) { FAsk = value; }

    // Offers the choice when the drop is a legal promotion and the user is asked.
    bool Offer(Square from, Square to);
    bool Offering() const;

    // The pawn is to be drawn back on its square.
    std::function<void()> OnPutBack;

private:
    void PlayChosen(int option);

    QWidget& Board;
    TGameArbiter& Arbiter;
    const TBoardPainter& Painter;
    bool FAsk = false;
    TPictureChooser* Chooser = nullptr; // a child widget of the board, made at the first choice
    Square From = None;
    Square To = None;
};
