/*
 * Puts FEN positions into an engine and reads its board back for the tests. Load and Search first
 * parse the text into Given; Load then copies it to the board, while Search hands it to
 * ChooseMove. Fen, LegalMoves and Generated work on whatever the board holds at the time.
 */
#include "engine/EngineFixture.h"

#include "ChessBrd/model/Fen.h"

#include <gtest/gtest.h>

bool TTestEngine::Give(const std::string& fen) {
    const std::optional<EnginePosition> position = EnginePositionFromFen(fen);
    if (position)
        Given = *position;
    return position.has_value();
}

void TTestEngine::Load(const std::string& fen) {
    ASSERT_TRUE(Give(fen)) << fen;
    Reload();
}

void TTestEngine::LoadAndPrepare(const std::string& fen) {
    Load(fen);
    Engine().PrepareTables();
}

int TTestEngine::Search(const std::string& fen, int depth) {
    EXPECT_TRUE(Give(fen)) << fen;
    Engine().ChooseMove(Given, depth);
    return Engine().LastScore();
}

std::string TTestEngine::Fen() {
    const EngineBoard& board = Position();
    FenPosition fen;
    // Squares run from a8 at 0 to h1 at 63, and the piece kind is the index into the letters, pawn
    // first.
    for (int e = 0; e < 64; ++e)
        fen.Placement +=
            board.SquareKind[e] == PieceNone
                ? ' '
                : (board.SquareOwner[e] == ColourWhite ? "PNBRQK" : "pnbrqk")[board.SquareKind[e]];
    fen.WhiteToMove = board.SideToMove == ColourWhite;
    fen.Castling = CastleSet(std::uint8_t(board.CastleRights));
    // The engine counts squares from 0 and the model from 1, so 19 becomes 20, which is D6.
    fen.EnPassant = board.EpTarget < 0 ? None : Square(board.EpTarget + 1);
    return ToFen(fen);
}

std::vector<EngineMove> TTestEngine::LegalMoves() {
    Engine().GenerateMoves();
    // A copy, so that making and unmaking moves cannot disturb the list being walked.
    std::vector<MoveEntry> entries(Engine().MovesAtPly().begin(), Engine().MovesAtPly().end());
    std::vector<EngineMove> legal;
    // A refused move is already off the board, so only an accepted one is unmade.
    for (const MoveEntry& entry : entries)
        if (Engine().EngineMakeMove(entry.Move)) {
            Engine().EngineUnmakeMove();
            legal.push_back(entry.Move);
        }
    return legal;
}

// Legality is not tested here: the entry returned may be one that EngineMakeMove refuses.
EngineMove TTestEngine::Generated(const std::string& text) {
    Engine().GenerateMoves();
    for (const MoveEntry& entry : Engine().MovesAtPly())
        if (MoveText(entry.Move) == text)
            return entry.Move;
    ADD_FAILURE() << "not generated: " << text;
    return {};
}
