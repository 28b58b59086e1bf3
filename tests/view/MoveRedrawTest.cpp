/*
 * Plays one move of each kind on a painted board and compares the surface with two others: the one
 * before the move, outside the changed squares, and that of a second board that loads the same
 * game.
 */
#include "BoardPixels.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

std::string PlacementOf(std::initializer_list<std::pair<Square, char>> pieces) {
    std::string placement(64, ' ');
    for (const auto& [square, piece] : pieces)
        placement[square - 1] = piece;
    return placement;
}

void ApplyLook(TChessBrd& board, const TBitmap& pieces) {
    board.SetAnimateMoves(false);
    board.SetCustomPieceSet(&pieces);
    board.SetLineStyle(QPen(Qt::red));
    board.SetBoardLines(true);
}

} // namespace

// A move repaints the squares it changed and nothing else, and leaves them as a full repaint
// of the new position, its last move marked, would draw them.
TEST(MoveRedraw, OnlyTheChangedSquaresAreRedrawn) {
    struct Case {
        const char* name;
        std::string placement;
        Square enPassant, from, to;
    };
    // The first 61 characters run from a8 to e1, so the castling case keeps the king, empties f1
    // and g1 and puts the rook back on h1.
    const std::string start = StartPlacement;
    const Case cases[] = {
        {"pawn", start, None, E2, E4},
        {"capture", PlacementOf({{E1, 'K'}, {E8, 'k'}, {D4, 'N'}, {E6, 'p'}}), None, D4, E6},
        {"castling", start.substr(0, 61) + "  R", None, E1, G1},
        {"en passant", PlacementOf({{E1, 'K'}, {E8, 'k'}, {E5, 'P'}, {D5, 'p'}}), D6, E5, D6},
    };
    const TBitmap pieces = MakePieceSet(40, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTestBoard board;
        ApplyLook(board, pieces);
        board.SetPosition(c.placement);
        board.SetEnPassant(c.enPassant);
        const QImage before = board.Surface();
        ASSERT_TRUE(board.MakeMove(c.from, c.to));

        // Taken from the placements, not from the move, so it also covers squares beyond from and
        // to: castling changes four, en passant three, with the taken pawn on d5.
        QRegion changed;
        for (int square = A8; square <= H1; ++square)
            if (board.Position()[square - 1] != c.placement[square - 1])
                changed += ScreenCell((square - 1) % 8, (square - 1) / 8);
        EXPECT_EQ(FirstDifferenceOutside(board.Surface(), before, changed), "");

        TTestBoard reference;
        ApplyLook(reference, pieces);
        reference.LoadGame(board.Game());
        EXPECT_EQ(board.Surface(), reference.Surface());
    }
}
