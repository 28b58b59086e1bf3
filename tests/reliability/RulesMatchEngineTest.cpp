// On every position that play or random set-ups reach, the board's rules and the engine must
// agree on which moves are legal.

#include "support/RulesVersusEngine.h"

#include <gtest/gtest.h>
#include <random>

namespace {

void ExpectRulesMatchEngine(const TChessBrd& board) {
    // A threefold repetition refuses every move by design.
    if (!board.IsThreefoldRepetition()) {
        EXPECT_EQ(RulesVersusEngine(board), "");
    }
}

Move RandomMove(const std::vector<Move>& moves, std::mt19937& random) {
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
}

// A placement with both kings, pawns only where pawns can stand, castling rights where the
// king and rook are home, and an en passant square only behind a pawn that could just have
// made its double step.
void SetRandomPosition(TChessBrd& board, std::mt19937& random) {
    std::string placement(64, ' ');
    auto freeSquare = [&](int lowest, int highest) {
        std::uniform_int_distribution<int> pick(lowest, highest);
        int index;
        do
            index = pick(random);
        while (placement[std::size_t(index)] != ' ');
        return std::size_t(index);
    };
    placement[freeSquare(0, 63)] = 'K';
    placement[freeSquare(0, 63)] = 'k';
    const std::string pieces = "PPPPNBRQppppnbrq";
    int count = std::uniform_int_distribution<int>(2, 14)(random);
    for (int i = 0; i < count; ++i) {
        char piece = pieces[std::uniform_int_distribution<std::size_t>(0, 15)(random)];
        bool pawn = piece == 'P' || piece == 'p';
        placement[pawn ? freeSquare(8, 55) : freeSquare(0, 63)] = piece;
    }
    bool whiteToMove = random() % 2;

    CastleSet rights;
    auto grantIfHome = [&](CanStillCastle right, int king, char kingLetter, int rook,
                           char rookLetter) {
        if (placement[std::size_t(king)] == kingLetter &&
            placement[std::size_t(rook)] == rookLetter && random() % 2)
            rights.Include(right);
    };
    grantIfHome(WhiteKingSide, E1 - 1, 'K', H1 - 1, 'R');
    grantIfHome(WhiteQueenSide, E1 - 1, 'K', A1 - 1, 'R');
    grantIfHome(BlackKingSide, E8 - 1, 'k', H8 - 1, 'r');
    grantIfHome(BlackQueenSide, E8 - 1, 'k', A8 - 1, 'r');

    board.SetPosition(placement);
    board.SetWhiteToMove(whiteToMove);
    board.SetCastlingAllowed(rights);
    for (int file = 0; file < 8; ++file) {
        // White to move: a Black pawn on rank 5 that came from rank 7 over rank 6.
        std::size_t pawn = std::size_t(whiteToMove ? 24 + file : 32 + file);
        std::size_t passed = whiteToMove ? pawn - 8 : pawn + 8;
        std::size_t origin = whiteToMove ? pawn - 16 : pawn + 16;
        if (placement[pawn] == (whiteToMove ? 'p' : 'P') && placement[passed] == ' ' &&
            placement[origin] == ' ' && random() % 2) {
            board.SetEnPassant(Square(passed + 1));
            break;
        }
    }
}

} // namespace

TEST(RulesMatchEngine, OnEveryPositionOfSeededRandomGames) {
    std::mt19937 random(20261215);
    for (int game = 0; game < 20; ++game) {
        TChessBrd board;
        for (int ply = 0; ply < 160 && !board.GameOver(); ++ply) {
            ExpectRulesMatchEngine(board);
            const std::vector<Move> moves = BoardMoves(board);
            if (moves.empty() || HasFailure())
                break;
            const Move move = RandomMove(moves, random);
            ASSERT_TRUE(board.MakeMove(move.From, move.To));
        }
    }
}

TEST(RulesMatchEngine, OnRandomSetUps) {
    std::mt19937 random(4242);
    TChessBrd board;
    for (int i = 0; i < 400 && !HasFailure(); ++i) {
        board.NewGame();
        SetRandomPosition(board, random);
        ExpectRulesMatchEngine(board);
    }
}
