#include "ChessBrd/model/ChessGame.h"
#include "HostedBoard.h"
#include "support/NamedMoves.h"

#include <QAccessible>

namespace {

QAccessibleInterface* AccessibleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

std::string DescriptionOf(QWidget* widget) {
    return AccessibleOf(widget)->text(QAccessible::Description).toStdString();
}

// A game from a FEN (empty for the start) through moves by name; "e2e1n" promotes to a knight.
TChessGame GameAfter(const std::string& fen, std::initializer_list<const char*> moves) {
    TChessGame game;
    if (!fen.empty()) {
        EXPECT_TRUE(SetUpGameFromFen(game, fen)) << fen;
    }
    for (const std::string move : moves)
        EXPECT_TRUE(
            game.MakeMove(Move{SquareFromName(move.substr(0, 2)), SquareFromName(move.substr(2, 2)),
                               move.size() > 4 ? move[4] : '\0'}))
            << move;
    return game;
}

using BoardAccessibility = HostedBoard;

// A screen reader hears whose move it is, or how the game ended, and the move that led to the
// position on show with its number, in SAN.
TEST_F(BoardAccessibility, DescriptionSaysWhoseMoveAndTheLastMove) {
    const struct {
        const char* name;
        TChessGame game;
        std::string description;
    } cases[] = {
        {"new game", GameAfter("", {}), "White to move"},
        {"after White", GameAfter("", {"e2e4"}), "Black to move. Last move: 1. e4"},
        {"after Black", GameAfter("", {"e2e4", "e7e5", "g1f3", "b8c6"}),
         "White to move. Last move: 2... Nc6"},
        {"set up, Black first", GameAfter("8/8/8/8/8/P7/4p1k1/K7 b - - 0 23", {"e2e1q"}),
         "White to move. Last move: 23... e1=Q+"},
        {"under-promotion", GameAfter("8/8/8/8/8/P7/4p1k1/K7 b - - 0 23", {"e2e1n"}),
         "White to move. Last move: 23... e1=N"},
        {"no mating material", GameAfter("8/8/8/8/8/8/4p1k1/K7 b - - 0 23", {"e2e1n"}),
         "Draw. Last move: 23... e1=N"},
        {"castling", GameAfter("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"e1g1"}),
         "Black to move. Last move: 1. O-O"},
        {"mate", GameAfter("", {"f2f3", "e7e5", "g2g4", "d8h4"}),
         "Black wins. Last move: 2... Qh4#"},
        {"stalemate", GameAfter("7k/8/6K1/8/8/8/8/5Q2 w - - 0 40", {"f1f7"}),
         "Draw. Last move: 40. Qf7"},
    };
    EXPECT_EQ(AccessibleOf(Board)->text(QAccessible::Name).toStdString(), "Chess board");
    EXPECT_EQ(AccessibleOf(Board)->role(), QAccessible::Canvas)
        << "the board's own interface, though Qt asked for one while the board was being built";
    for (const auto& c : cases) {
        Board->LoadGame(c.game);
        EXPECT_EQ(DescriptionOf(Board), c.description) << c.name;
    }
}

// The position on show counts, not the record's end: after a take-back the move before it is
// the last one, and a move dragged there is the last one after it.
TEST_F(BoardAccessibility, DescriptionFollowsThePositionOnShow) {
    Board->LoadGame(GameAfter("", {"e2e4", "e7e5", "g1f3"}));
    ASSERT_TRUE(Board->GoToPosition(2, true));
    EXPECT_EQ(DescriptionOf(Board), "White to move. Last move: 1... e5");
    ASSERT_TRUE(Board->GoToPosition(1, true));
    EXPECT_EQ(DescriptionOf(Board), "White to move");
    Drag(CellCentre(D2), CellCentre(D4));
    EXPECT_EQ(DescriptionOf(Board), "Black to move. Last move: 1. d4");
}

} // namespace
