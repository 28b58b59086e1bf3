// Threefold repetition: the same placement, side to move, castling rights and en passant capture
// three times. The board refuses every move then; the rules alone do not.

#include "GameTesting.h"

#include <sstream>

namespace {

struct RepetitionCase {
    const char* Name;
    const char* Fen;
    const char* Moves;
    bool Threefold;
};

const RepetitionCase Cases[] = {
    {"knights out and back twice", "startpos", "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", true},
    {"knights out and back once", "startpos", "g1f3 g8f6 f3g1 f6g8", false},
    {"the king walk loses the castling rights of the first position", "startpos",
     "e2e4 e7e5 e1e2 e8e7 e2e1 e7e8 e1e2 e8e7 e2e1 e7e8", false},
    {"the kings out stand three times, all without rights", "startpos",
     "e2e4 e7e5 e1e2 e8e7 e2e1 e7e8 e1e2 e8e7 e2e1 e7e8 e1e2 e8e7", true},
    {"the rook triangle hands the move to the other side", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1",
     "a1c1 e8d8 c1b1 d8e8 b1a1 e8f8 a1a2 f8e8 a2a1", false},
    {"the rook triangle then repeats with Black to move", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1",
     "a1c1 e8d8 c1b1 d8e8 b1a1 e8f8 a1a2 f8e8 a2a1 e8f8 a1a2 f8e8 a2a1", true},
    {"a double step that no pawn can take counts as any move", "startpos",
     "e2e4 g8f6 g1f3 f6g8 f3g1 g8f6 g1f3 f6g8 f3g1", true},
    {"a double step that a pawn can take makes another position",
     "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1", "e2e4 e8e7 e1e2 e7e8 e2e1 e8e7 e1e2 e7e8 e2e1", false},
    {"and the same placement without it repeats", "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1",
     "e2e4 e8e7 e1e2 e7e8 e2e1 e8e7 e1e2 e7e8 e2e1 e8e7 e1e2 e7e8 e2e1", true},
    {"a pawn pinned to its king cannot take en passant", "8/8/8/8/k2p3R/8/4P3/4K3 w - - 0 1",
     "e2e4 a4a5 e1e2 a5a4 e2e1 a4a5 e1e2 a5a4 e2e1", true},
    // "back" takes a move back and "forward" replays it: a position written again counts once.
    {"a line taken back and played again counts once", "startpos",
     "g1f3 g8f6 f3g1 f6g8 back back back back g1f3 g8f6 f3g1 f6g8", false},
    {"so does a line taken back and replayed", "startpos",
     "g1f3 g8f6 f3g1 f6g8 back back forward forward", false},
    {"the line played on after a take-back repeats", "startpos",
     "g1f3 g8f6 f3g1 f6g8 back back f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", true},
};

void PlayOrTakeBack(TChessGame& game, const std::string& move) {
    if (move == "back")
        ASSERT_TRUE(game.MoveBack());
    else if (move == "forward")
        ASSERT_TRUE(game.MoveForward());
    else
        ASSERT_TRUE(game.MakeMoveByRules(SquareFromName(move.substr(0, 2)),
                                         SquareFromName(move.substr(2, 2))));
}

TEST(Repetition, ComparesPlacementSideRightsAndEnPassantCapture) {
    for (const RepetitionCase& c : Cases) {
        TChessGame game;
        game = GameFromFen(c.Fen);
        std::istringstream moves(c.Moves);
        // By the rules alone, so that a position on the way may stand three times.
        for (std::string move; moves >> move;) {
            SCOPED_TRACE(std::string(c.Name) + ": " + move);
            PlayOrTakeBack(game, move);
            if (HasFatalFailure())
                return;
        }
        EXPECT_EQ(game.IsThreefoldRepetition(), c.Threefold) << c.Name;
        EXPECT_EQ(game.HasLegalMove(), !c.Threefold) << c.Name << ": the board's refusal";
        EXPECT_TRUE(game.HasLegalMoveByRules()) << c.Name << ": the rules refuse nothing";
    }
}

// Every move past the fifty-move mark, and on after a repetition that nobody claimed, is legal
// by the rules.
TEST(Repetition, TheRulesAloneLetAGameGoOn) {
    TChessGame game;
    for (int lap = 0; lap < 30; ++lap)
        for (auto [from, to] : {std::pair{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}}) {
            ASSERT_TRUE(game.IsLegalByRules(from, to)) << "lap " << lap;
            ASSERT_TRUE(game.MakeMoveByRules(from, to)) << "lap " << lap;
        }
    EXPECT_TRUE(game.IsThreefoldRepetition());
    EXPECT_FALSE(game.IsLegalMove(E2, E4));
    EXPECT_FALSE(game.MakeMove(E2, E4)) << "the board still refuses";
    EXPECT_EQ(game.HalfMoveClock(), 120);
    EXPECT_TRUE(game.MakeMoveByRules(E2, E4));
    EXPECT_EQ(FenOfGame(game), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 61");
}

} // namespace
