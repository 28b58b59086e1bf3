/*
 * Computes, for each square of the board, where a knight and a king can step and which squares lie
 * along the eight lines from it. BuildTables fills the lists through Walk, which follows one step
 * until the edge; Neighbours joins eight walks of length one.
 */
#include "ChessBrd/model/SquareTables.h"

#include "ChessBrd/model/ChessGame.h"

namespace {

struct TStep {
    int File;
    int Rank;
};

constexpr TStep KnightSteps[] = {{-2, -1}, {-2, 1}, {2, -1}, {2, 1},
                                 {-1, -2}, {-1, 2}, {1, -2}, {1, 2}};
constexpr TStep KingSteps[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                               {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
constexpr TStep DiagonalSteps[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr TStep StraightSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The squares reached by taking the step up to reach times from the square, before the edge.
constexpr TSquareList Walk(Square from, TStep step, int reach) {
    TSquareList list;
    const int file = TChessGame::FileOfSquare(from), rank = TChessGame::RankOfSquare(from);
    for (int k = 1; k <= reach; ++k) {
        const Square sq = TChessGame::SquareOfFileRank(file + step.File * k, rank + step.Rank * k);
        // A line that has left the board does not come back, so the ray ends here. From a1 the
        // step {1, 1} gives b2 to h8, seven squares, the longest ray there is.
        if (sq == None)
            break;
        list.Squares[list.Count++] = sq;
    }
    return list;
}

constexpr TSquareList Neighbours(Square from, const TStep (&steps)[8]) {
    TSquareList list;
    for (TStep step : steps)
        for (Square sq : Walk(from, step, 1))
            list.Squares[list.Count++] = sq;
    return list;
}

constexpr TSquareTables BuildTables() {
    TSquareTables tables;
    for (int sq = A8; sq <= H1; ++sq) {
        tables.Knight[sq] = Neighbours(Square(sq), KnightSteps);
        tables.King[sq] = Neighbours(Square(sq), KingSteps);
        for (int direction = 0; direction < 4; ++direction) {
            tables.Diagonals[sq][direction] = Walk(Square(sq), DiagonalSteps[direction], 7);
            tables.Straights[sq][direction] = Walk(Square(sq), StraightSteps[direction], 7);
        }
    }
    return tables;
}

} // namespace

// Being a constant expression, the tables are ready before any static object's constructor runs.
extern constexpr TSquareTables BoardTables = BuildTables();
