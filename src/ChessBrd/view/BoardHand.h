#pragma once

#include "ChessBrd/ChessTypes.h"

// What the user holds, as the marks show it: the piece taken up by a drag or marked by a
// click, and where it may go. The mouse knows; the marks only ask.
class TBoardHand {
public:
    // None when the user holds nothing.
    virtual Square HeldSquare() const = 0;
    // The piece taken up, or waiting for its promotion choice, is not on its square.
    virtual bool InHand(Square square) const = 0;
    virtual bool DropAllowed(Square from, Square to) const = 0;

protected:
    ~TBoardHand() = default;
};
