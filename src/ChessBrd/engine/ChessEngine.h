#pragma once

// The engine: its own board, move generation, evaluation and search. Standard library only.

#include "ChessBrd/engine/EngineTables.h"
#include "ChessBrd/engine/EngineTypes.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

class TChessEngine {
public:
    std::atomic<bool> StopRequested{false};
    // Bounds that a caller may set for the searches to come: the nodes after which a search
    // stops as a stop request stops it, and the root moves it may choose among (every move
    // when empty). Move scoring honours the root moves too.
    std::uint64_t NodeLimit = std::numeric_limits<std::uint64_t>::max();
    std::vector<EngineMove> SearchMoves;

    // Searches the position to the depth given; the chosen move is BestMove().
    void ChooseMove(const EnginePosition& position, int depth);
    EngineMove BestMove() const { return PrincipalLine[0][0]; }
    // Of the last search: the score of its last finished iteration, the nodes it visited (full
    // width and quiescence) and the deepest ply it reached.
    int LastScore() const { return FLastScore; }
    std::uint64_t Nodes() const { return FNodes; }
    int SelectiveDepth() const { return FSelectiveDepth; }
    std::span<const EngineMove> BestLine() const;
    // Called on the searching thread after each iteration that a stop did not cut short, with
    // its depth; the score, nodes and line above are then that iteration's.
    std::function<void(int depth)> IterationDone;

    // Every legal move of the position with its score after one ply and the captures that
    // follow, in generation order, from the side to move's view.
    struct ScoredMove {
        EngineMove Move;
        int Score;
    };
    std::vector<ScoredMove> ScoreEveryMove(const EnginePosition& position);

    // The engine board, open to the developer tool and the tests.
    void LoadPosition(const EnginePosition& position);
    // The engine board as a position to hand on, without earlier placements.
    EnginePosition PositionOnBoard() const;
    void GenerateMoves();
    void GenerateTactical();
    bool EngineMakeMove(EngineMove move);
    void EngineUnmakeMove();
    bool IsAttacked(EngineSquare square, EngineColour colour) const;
    bool InCheck(EngineColour colour) const;
    // InCheck of the side to move, remembered with the pins and the checkers so that making
    // this ply's moves can skip the check test where it cannot fail and refuse at once a move
    // that cannot answer the check.
    bool SideToMoveInCheck();
    const EngineBoard& Board() const { return Position; }
    std::span<const MoveEntry> MovesAtPly() const;

    void PrepareTables();
    int Evaluate();
    // Evaluate where it lies inside the window (alpha, beta); outside it, a score on the same
    // side of the window, possibly not the exact one.
    int EvaluateAgainst(int alpha, int beta);

    std::uint64_t Perft(int depth);

private:
    // ---- Engine board and move generation ----
    const TEngineTables Tables = EngineTables;
    EngineBoard Position;
    MoveEntry MoveList[MoveListCapacity];
    std::int32_t ListStart[MaxPly + 1] = {};
    std::int32_t ListEnd[MaxPly] = {};
    std::int32_t ListCursor = 0; // where the generator stores the next entry
    bool ListOverflowed = false;
    UndoRecord UndoStack[MaxPly];
    struct CheckFacts {
        bool Known = false; // cleared whenever the ply is entered anew
        bool InCheck = false;
        bool PinsKnown = false; // the pins are read on the first move that may leave one
        EngineSquare King = NoSquare;
        std::uint64_t Pinned = 0;   // own pieces whose leaving would uncover the king
        std::uint64_t Evasions = 0; // in check: where a piece other than the king must land
    };
    CheckFacts PlyCheckFacts[MaxPly + 1];
    std::int32_t HistoryScore[64][64] = {};

    void ClearBoard();
    void ReadSquares(const EnginePosition& position);
    void ReadRights(CastleSet allowed);
    void ReadEnPassant(Square enPassant);
    void AddPiece(EngineSquare square, EngineColour colour, int piece);
    void RemovePiece(EngineSquare square);
    void MovePiece(EngineSquare from, EngineSquare to);
    void AddMove(EngineSquare from, EngineSquare to, std::uint8_t flags);
    void AddPromotions(EngineSquare from, EngineSquare to, std::uint8_t flags);
    void AddPieceMove(EngineSquare from, EngineSquare to, bool capture);
    std::int32_t SortKey(EngineSquare from, EngineSquare to, bool capture) const;
    void StoreMove(EngineMove move, std::int32_t sortKey);
    template <bool TacticalOnly>
    void Generate();
    std::uint64_t MayCaptureOrPromote() const;
    template <bool TacticalOnly>
    void GeneratePawnMoves(EngineSquare from);
    template <bool TacticalOnly>
    void GeneratePieceMoves(EngineSquare from);
    void GenerateCastling();
    void GenerateEnPassant();
    bool CastlingPathIsFree(EngineSquare kingTo) const;
    enum class CheckTest { Skipped, Needed, Fails };
    CheckTest CheckTestFor(EngineMove move);
    std::uint64_t PinnedPieces(EngineSquare king) const;
    std::uint64_t EvasionSquares(EngineSquare king) const;
    std::uint64_t SlidersAlong(int direction, EngineColour colour) const;
    EngineSquare SliderAttackingAlong(int direction, EngineSquare square, EngineColour colour,
                                      std::uint64_t occupied) const;
    void PlaceCastlingRook(EngineSquare to);
    void ReturnCastlingRook(EngineSquare to);
    bool SlidingAttack(EngineSquare square, EngineColour colour) const;
    EngineSquare NearestOnRay(int direction, EngineSquare square, std::uint64_t occupied) const;

    // ---- Evaluation ----
    std::int32_t SquareValue[2][6][64] = {};
    // The pawn terms depend on the pawns alone and repeat across most of a search.
    // The empty key has a square holding pawns of both colours, so it never matches.
    struct PawnCacheEntry {
        std::uint64_t Pawns[2] = {~std::uint64_t(0), ~std::uint64_t(0)};
        std::int32_t Score[2] = {};
        std::uint8_t Files[2] = {};
    };
    static constexpr int PawnCacheBits = 12;
    PawnCacheEntry PawnCache[1 << PawnCacheBits];

    void ClearPawnCache();
    const PawnCacheEntry& PawnTerms();
    int PawnScore(EngineColour colour, int ownFiles, int theirFiles) const;
    int RookScore(EngineColour colour, int ownFiles, int theirFiles) const;
    int ScoreWithoutRooks(const PawnCacheEntry& pawns) const;
    int RookTerms(const PawnCacheEntry& pawns) const;
    int MostRookScore(EngineColour colour) const;

    void FillMaterialAndPlacement();
    void FillKingAndShelter(EngineColour colour);
    int OpponentMaterial(EngineColour colour) const;
    void SumPlacementScores();

    // ---- The game's earlier placements ----
    struct PlacementBits {
        std::uint64_t Occupied = 0;
        std::uint64_t Pieces[2][6] = {};
        EngineColour SideToMove = ColourWhite;
    };
    // Of the game's earlier placements, those with the root's pawns and pieces: the only ones
    // that moves without captures and pawn moves can lead back to.
    std::vector<PlacementBits> ReachableEarlier;

    void ReadEarlierPlacements(const EnginePosition& position);
    bool ReturnsToEarlierPlacement() const;

    // ---- Search ----
    EngineMove PrincipalLine[MaxPly][MaxPly] = {};
    std::int32_t LineLength[MaxPly] = {};
    bool FollowingLine = false;
    int FLastScore = 0;
    std::uint64_t FNodes = 0;
    int FSelectiveDepth = 0;

    int AlphaBeta(int alpha, int beta, int depth);
    int Quiescence(int alpha, int beta);
    void PickNext(int i, std::int32_t& ceiling);
    void BoostLineMove();
    void RecordLine(EngineMove move);
    void EnterNode();
    bool AtCapacity() const;
    int CapacityScore();
    bool HasLegalMove();
    void KeepOnlySearchMoves();
    bool Stopped() const {
        return StopRequested.load(std::memory_order_relaxed) || FNodes >= NodeLimit;
    }
};
