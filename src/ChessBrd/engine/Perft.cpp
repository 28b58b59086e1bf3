#include "ChessBrd/engine/ChessEngine.h"

// Counts the leaves of the legal move tree; promotions count once per piece, as the published
// counts do.
std::uint64_t TChessEngine::Perft(int depth) {
    if (depth <= 0)
        return 1;
    const int ply = Position.Ply;
    SideToMoveInCheck();
    GenerateMoves();
    std::uint64_t leaves = 0;
    for (int i = ListStart[ply]; i < ListEnd[ply]; ++i) {
        if (!EngineMakeMove(MoveList[i].Move))
            continue;
        leaves += depth == 1 ? 1 : Perft(depth - 1);
        EngineUnmakeMove();
    }
    return leaves;
}
