#include "ChessBrd/engine/ChessEngine.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace {

constexpr std::string_view PieceLetters[2] = {"PNBRQK", "pnbrqk"};

} // namespace

// Called with the root loaded. The earlier placements are the game's last ones before the root,
// one a half-move, so the side to move of each follows from its distance to the root.
void TChessEngine::ReadEarlierPlacements(const EnginePosition& position) {
    ReachableEarlier.clear();
    const std::size_t count = position.Earlier.size();
    for (std::size_t k = 0; k < count; ++k) {
        const EnginePosition::PlacementLetters& placement = position.Earlier[k];
        PlacementBits bits;
        bits.SideToMove =
            (count - k) % 2 == 0 ? Position.SideToMove : Opponent(Position.SideToMove);
        for (int e = 0; e < 64; ++e)
            for (EngineColour colour : {ColourWhite, ColourBlack})
                if (auto piece = PieceLetters[colour].find(placement[std::size_t(e)]);
                    piece != std::string_view::npos) {
                    bits.Pieces[colour][piece] |= SquareBit(e);
                    bits.Occupied |= SquareBit(e);
                }
        bool reachable = true;
        for (EngineColour colour : {ColourWhite, ColourBlack}) {
            reachable = reachable &&
                        bits.Pieces[colour][PiecePawn] == Position.PieceBits[colour][PiecePawn];
            for (int piece = PieceKnight; piece <= PieceKing; ++piece)
                reachable = reachable && std::popcount(bits.Pieces[colour][piece]) ==
                                             std::popcount(Position.PieceBits[colour][piece]);
        }
        if (reachable)
            ReachableEarlier.push_back(bits);
    }
}

// As in the game's own repetition test, the placement and the side to move count; castling
// rights and en passant are left out, which only makes a return look like a draw a little more
// often. The root itself is no return: the game is already there.
bool TChessEngine::ReturnsToEarlierPlacement() const {
    if (ReachableEarlier.empty() || Position.Ply == 0)
        return false;
    for (int ply = 0; ply < Position.Ply; ++ply)
        if (UndoStack[ply].Move.Flags & (mfCapture | mfPawnMove))
            return false;
    const std::uint64_t occupied =
        Position.ColourBits[ColourWhite] | Position.ColourBits[ColourBlack];
    return std::any_of(
        ReachableEarlier.begin(), ReachableEarlier.end(), [&](const PlacementBits& earlier) {
            return earlier.SideToMove == Position.SideToMove && earlier.Occupied == occupied &&
                   std::equal(&earlier.Pieces[0][0], &earlier.Pieces[0][0] + 12,
                              &Position.PieceBits[0][0]);
        });
}
