#include "engine/EngineFixture.h"

#include "ChessBrd/engine/Fen.h"

#include <gtest/gtest.h>

void TLinkedEngine::Load(const std::string& fen) {
    ASSERT_TRUE(Board().SetFen(fen)) << fen;
    Engine().LoadPosition();
}

void TLinkedEngine::LoadAndPrepare(const std::string& fen) {
    Load(fen);
    Engine().PrepareTables();
}

int TLinkedEngine::Search(const std::string& fen, int depth) {
    EXPECT_TRUE(Board().SetFen(fen)) << fen;
    Board().SearchDepth = depth;
    Engine().ChooseMove();
    return Engine().LastScore();
}

std::string TLinkedEngine::Fen() {
    const EngineBoard& board = Position();
    FenPosition fen;
    for (int e = 0; e < 64; ++e)
        fen.Placement +=
            board.SquareKind[e] == PieceNone
                ? ' '
                : (board.SquareOwner[e] == ColourWhite ? "PNBRQK" : "pnbrqk")[board.SquareKind[e]];
    fen.WhiteToMove = board.SideToMove == ColourWhite;
    fen.Castling = CastleSet(std::uint8_t(board.CastleRights));
    fen.EnPassant = board.EpTarget < 0 ? None : Square(board.EpTarget + 1);
    return ToFen(fen);
}

std::vector<EngineMove> TLinkedEngine::LegalMoves() {
    Engine().GenerateMoves();
    std::vector<MoveEntry> entries(Engine().MovesAtPly().begin(), Engine().MovesAtPly().end());
    std::vector<EngineMove> legal;
    for (const MoveEntry& entry : entries)
        if (Engine().EngineMakeMove(entry.Move)) {
            Engine().EngineUnmakeMove();
            legal.push_back(entry.Move);
        }
    return legal;
}

EngineMove TLinkedEngine::Generated(const std::string& text) {
    Engine().GenerateMoves();
    for (const MoveEntry& entry : Engine().MovesAtPly())
        if (MoveText(entry.Move) == text)
            return entry.Move;
    ADD_FAILURE() << "not generated: " << text;
    return {};
}
