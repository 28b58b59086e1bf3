#include "ChessBrd/engine/ChessEngine.h"

#include <string_view>

namespace {

constexpr std::string_view WhiteLetters = "PNBRQK";
constexpr std::string_view BlackLetters = "pnbrqk";

bool Holds(const EngineBoard& board, EngineSquare square, EngineColour colour, int piece) {
    return board.SquareOwner[square] == colour && board.SquareKind[square] == piece;
}

} // namespace

void TChessEngine::LoadPosition(const EnginePosition& position) {
    ClearBoard();
    ReadSquares(position);
    Position.SideToMove = position.WhiteToMove ? ColourWhite : ColourBlack;
    Position.OtherSide = Opponent(Position.SideToMove);
    ReadRights(position.Castling);
    ReadEnPassant(position.EnPassant);
    Position.Ply = 0;
    ListStart[0] = 0;
    PlyCheckFacts[0].Known = false;
}

void TChessEngine::ClearBoard() {
    Position = EngineBoard();
    for (int e = 0; e < 64; ++e) {
        Position.SquareOwner[e] = ColourNone;
        Position.SquareKind[e] = PieceNone;
    }
}

// Anything but the twelve piece letters reads as an empty square, so that no piece without a
// kind ever reaches the generators.
void TChessEngine::ReadSquares(const EnginePosition& position) {
    for (int e = 0; e < 64; ++e) {
        const EngineSquare square = EngineSquare(e);
        char letter = position.Placement[std::size_t(e)];
        if (auto white = WhiteLetters.find(letter); white != std::string_view::npos)
            AddPiece(square, ColourWhite, int(white));
        else if (auto black = BlackLetters.find(letter); black != std::string_view::npos)
            AddPiece(square, ColourBlack, int(black));
    }
}

// A right counts only while its king and rook stand at home: castling trusts the rights alone,
// and the board would refuse a castling move without its pieces.
void TChessEngine::ReadRights(CastleSet allowed) {
    for (const EngineCastling& castling : Tables.Castlings) {
        if ((allowed.ToByte() & castling.Right) &&
            Holds(Position, castling.KingFrom, castling.Colour, PieceKing) &&
            Holds(Position, castling.RookFrom, castling.Colour, PieceRook))
            Position.CastleRights |= castling.Right;
    }
}

// Only a square that a double step of the side that just moved can have passed over is kept;
// any other value would send the en passant rules off the board.
void TChessEngine::ReadEnPassant(Square enPassant) {
    EngineSquare target = EngineSquareOf(enPassant);
    Position.EpTarget = NoSquare;
    if (target < 0 || target >= 64 || RowOf(target) != PassedRow(Position.OtherSide))
        return;
    // An en passant capture removes the pawn behind the square; without the pawn that just
    // made its double step there, it would take whatever stands there instead.
    EngineSquare pawnSquare = target + PawnForward(Position.OtherSide);
    if (Position.SquareKind[target] == PieceNone && Position.SquareKind[pawnSquare] == PiecePawn &&
        Position.SquareOwner[pawnSquare] == Position.OtherSide)
        Position.EpTarget = target;
}

EnginePosition TChessEngine::PositionOnBoard() const {
    EnginePosition position;
    for (int e = 0; e < 64; ++e) {
        const int piece = Position.SquareKind[e];
        position.Placement[std::size_t(e)] =
            piece == PieceNone ? ' ' : BlackLetters[std::size_t(piece)];
        if (Position.SquareOwner[e] == ColourWhite)
            position.Placement[std::size_t(e)] = WhiteLetters[std::size_t(piece)];
    }
    position.WhiteToMove = Position.SideToMove == ColourWhite;
    position.Castling = CastleSet(std::uint8_t(Position.CastleRights));
    position.EnPassant = Position.EpTarget == NoSquare ? None : Square(Position.EpTarget + 1);
    return position;
}
