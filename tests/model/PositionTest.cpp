#include "ChessBrd/ChessBrd.h"

#include <gtest/gtest.h>

TEST(Position, NewBoardHoldsTheStartPosition) {
    TChessBrd board;
    EXPECT_TRUE(board.WhiteToMove());
    EXPECT_EQ(board.CurrentMove(), 1);
}
