// What the move list adds to a move: the board makes and draws a move of a game under way and
// takes it back, alone and with the list following its game. Two moves take turns, so that the
// list spells a new last move each time. In an opening, and at the end of a long game. The list
// catches up once the window thread is idle, which the second benchmark adds to each step.

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/model/Fen.h"
#include "LongGame.h"
#include "MoveList.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr const char* Opening[] = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4",
                                   "g8f6", "e1g1", "f8e7", "f1e1", "b7b5", "a4b3", "d7d6",
                                   "c2c3", "e8g8", "h2h3", "c6b8", "d2d4", "b8d7"};

void PlayOpening(TGameArbiter& arbiter) {
    arbiter.NewGame();
    for (const char* move : Opening)
        arbiter.MakeMove(Move{SquareFromName(std::string(move, 2)), SquareFromName(move + 2)});
}

std::vector<Move> LegalMoves(const TChessGame& game) {
    std::vector<Move> moves;
    for (int from = A8; from <= H1; ++from)
        for (int to = A8; to <= H1; ++to)
            if (game.IsLegalMove(Square(from), Square(to)))
                moves.push_back(Move{Square(from), Square(to)});
    return moves;
}

// Arguments: the list attached or not; the long game's length in moves, or 0 for the opening.
void MakeAndTakeBackMoves(benchmark::State& state, bool idleAfterEach) {
    TChessBrd board;
    TGameArbiter& arbiter = board.Arbiter();
    board.SetAnimateMoves(false);
    if (state.range(1))
        arbiter.LoadGame(ReadGame(LongGameText(int(state.range(1)))));
    else
        PlayOpening(arbiter);
    std::unique_ptr<TMoveList> list;
    if (state.range(0))
        list = std::make_unique<TMoveList>(board);
    const auto moves = LegalMoves(arbiter.Game());
    for (auto _ : state) {
        for (const Move move : {moves[0], moves[1]}) {
            arbiter.MakeMove(move);
            if (idleAfterEach)
                QCoreApplication::processEvents();
            arbiter.MoveBack();
            if (idleAfterEach)
                QCoreApplication::processEvents();
        }
    }
    state.SetLabel(state.range(0) ? "with the list" : "without");
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 2);
}

void BM_MoveWithMoveList(benchmark::State& state) {
    MakeAndTakeBackMoves(state, false);
}
BENCHMARK(BM_MoveWithMoveList)->ArgsProduct({{0, 1}, {0, 4000}})->Unit(benchmark::kMicrosecond);

void BM_MoveWithMoveListCaughtUp(benchmark::State& state) {
    MakeAndTakeBackMoves(state, true);
}
BENCHMARK(BM_MoveWithMoveListCaughtUp)
    ->ArgsProduct({{0, 1}, {0, 4000}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
