#include "ChessBrd/engine/ChessEngine.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int Infinity = 10000;
constexpr int DrawScore = 0;
constexpr std::int32_t LineBoost = 10000000;

} // namespace

void TChessEngine::ChooseMove(const EnginePosition& position, int searchDepth) {
    LoadPosition(position);
    ReadEarlierPlacements(position);
    PrepareTables();
    for (auto& row : HistoryScore)
        for (std::int32_t& score : row)
            score = 0;
    FNodes = 0;
    FSelectiveDepth = 0;
    FollowingLine = true;
    for (int depth = 1; depth <= searchDepth && !Stopped(); ++depth) {
        FollowingLine = true;
        const int score = AlphaBeta(-Infinity, Infinity, depth);
        if (Stopped())
            continue;
        FLastScore = score;
        if (IterationDone)
            IterationDone(depth);
    }
}

std::vector<TChessEngine::ScoredMove> TChessEngine::ScoreEveryMove(const EnginePosition& position) {
    LoadPosition(position);
    ReadEarlierPlacements(position);
    PrepareTables();
    FollowingLine = false;
    GenerateMoves();
    KeepOnlySearchMoves();
    const std::vector<MoveEntry> moves(MovesAtPly().begin(), MovesAtPly().end());
    std::vector<ScoredMove> scored;
    for (const MoveEntry& entry : moves) {
        if (!EngineMakeMove(entry.Move))
            continue;
        scored.push_back({entry.Move, -AlphaBeta(-Infinity, Infinity, 0)});
        EngineUnmakeMove();
    }
    return scored;
}

std::span<const EngineMove> TChessEngine::BestLine() const {
    return {PrincipalLine[0], std::size_t(LineLength[0])};
}

int TChessEngine::AlphaBeta(int alpha, int beta, int depth) {
    if (Stopped())
        return 0;
    if (depth == 0)
        return Quiescence(alpha, beta);
    EnterNode();
    const int ply = Position.Ply;
    LineLength[ply] = ply;
    if (ReturnsToEarlierPlacement())
        return DrawScore;
    if (AtCapacity())
        return CapacityScore();
    const bool inCheck = SideToMoveInCheck();
    if (inCheck)
        ++depth; // the children are searched at this node's own depth
    GenerateMoves();
    if (ListOverflowed)
        return CapacityScore();
    if (ply == 0)
        KeepOnlySearchMoves();
    if (FollowingLine)
        BoostLineMove();
    bool legalMoveFound = false;
    std::int32_t ceiling = std::numeric_limits<std::int32_t>::max();
    for (int i = ListStart[ply]; i < ListEnd[ply] && !Stopped(); ++i) {
        PickNext(i, ceiling);
        const EngineMove move = MoveList[i].Move;
        if (!EngineMakeMove(move))
            continue;
        legalMoveFound = true;
        const int score = -AlphaBeta(-beta, -alpha, depth - 1);
        EngineUnmakeMove();
        if (score > alpha) {
            HistoryScore[move.From][move.To] += depth;
            if (score >= beta)
                return beta;
            alpha = score;
            RecordLine(move);
        }
    }
    if (!legalMoveFound)
        return inCheck ? ply - MateScore : 0;
    return alpha;
}

// Captures, en passant and steps to the last rank on top of the standing score; a side in check
// has no standing score and tries every evasion.
int TChessEngine::Quiescence(int alpha, int beta) {
    EnterNode();
    const int ply = Position.Ply;
    LineLength[ply] = ply;
    if (ReturnsToEarlierPlacement())
        return DrawScore;
    if (AtCapacity())
        return CapacityScore();
    const bool inCheck = SideToMoveInCheck();
    if (inCheck) {
        GenerateMoves();
    } else {
        const int standing = EvaluateAgainst(alpha, beta);
        if (standing >= beta)
            return beta;
        if (standing > alpha)
            alpha = standing;
        GenerateTactical();
    }
    if (ListOverflowed)
        return CapacityScore();
    if (FollowingLine)
        BoostLineMove();
    bool legalMoveFound = false;
    std::int32_t ceiling = std::numeric_limits<std::int32_t>::max();
    // A halt also ends a line of captures: in a crowded position they alone can run for
    // seconds, and an abandoned search's result is thrown away anyway.
    for (int i = ListStart[ply]; i < ListEnd[ply] && !Stopped(); ++i) {
        PickNext(i, ceiling);
        const EngineMove move = MoveList[i].Move;
        if (!EngineMakeMove(move))
            continue;
        legalMoveFound = true;
        const int score = -Quiescence(-beta, -alpha);
        EngineUnmakeMove();
        if (score > alpha) {
            if (score >= beta)
                return beta;
            alpha = score;
            RecordLine(move);
        }
    }
    if (inCheck && !legalMoveFound)
        return ply - MateScore;
    return alpha;
}

// One selection step: the highest key left, the earliest among equals, moves to entry i. No key
// left exceeds the one picked before, so the first entry matching it ends the search at once.
void TChessEngine::PickNext(int i, std::int32_t& ceiling) {
    const int end = ListEnd[Position.Ply];
    int best = i;
    std::int32_t bestKey = MoveList[i].SortKey;
    for (int j = i + 1; j < end && bestKey != ceiling; ++j)
        if (MoveList[j].SortKey > bestKey) {
            best = j;
            bestKey = MoveList[j].SortKey;
        }
    std::swap(MoveList[i], MoveList[best]);
    ceiling = bestKey;
}

// The previous iteration's line is read even beyond its length: a stale move there only costs
// ordering, never correctness.
void TChessEngine::BoostLineMove() {
    FollowingLine = false;
    const int ply = Position.Ply;
    const EngineMove line = PrincipalLine[0][ply];
    for (int i = ListStart[ply]; i < ListEnd[ply]; ++i) {
        const EngineMove candidate = MoveList[i].Move;
        if (candidate.From == line.From && candidate.To == line.To) {
            FollowingLine = true;
            MoveList[i].SortKey += LineBoost;
            return;
        }
    }
}

void TChessEngine::RecordLine(EngineMove move) {
    const int ply = Position.Ply;
    PrincipalLine[ply][ply] = move;
    for (int j = ply + 1; j < LineLength[ply + 1]; ++j)
        PrincipalLine[ply][j] = PrincipalLine[ply + 1][j];
    LineLength[ply] = LineLength[ply + 1];
}

void TChessEngine::EnterNode() {
    ++FNodes;
    if (Position.Ply > FSelectiveDepth)
        FSelectiveDepth = Position.Ply;
}

// The last ply the arrays hold is a leaf, and so is a node whose moves do not fit the list.
bool TChessEngine::AtCapacity() const {
    return Position.Ply == MaxPly - 1;
}

int TChessEngine::CapacityScore() {
    if (SideToMoveInCheck() && !HasLegalMove())
        return Position.Ply - MateScore;
    return Evaluate();
}

// Of the root's moves, those not among SearchMoves leave the list.
void TChessEngine::KeepOnlySearchMoves() {
    if (SearchMoves.empty())
        return;
    const auto kept = std::stable_partition(
        MoveList + ListStart[0], MoveList + ListEnd[0], [this](const MoveEntry& entry) {
            return std::find(SearchMoves.begin(), SearchMoves.end(), entry.Move) !=
                   SearchMoves.end();
        });
    ListEnd[0] = std::int32_t(kept - MoveList);
}

// A list that does not fit holds moves enough to count as having a legal one.
bool TChessEngine::HasLegalMove() {
    GenerateMoves();
    if (ListOverflowed)
        return true;
    for (int i = ListStart[Position.Ply]; i < ListEnd[Position.Ply]; ++i) {
        if (EngineMakeMove(MoveList[i].Move)) {
            EngineUnmakeMove();
            return true;
        }
    }
    return false;
}
