/*
 * Puts positions and moves on the window's board. A bad FEN or refused move ends the helper, not
 * the calling test.
 */
#include "AppFixture.h"

#include "ChessBrd/model/Fen.h"

void MainWindowFixture::SetUpPosition(const std::string& fen) {
    const auto position = ParseFen(fen);
    ASSERT_TRUE(position) << fen;
    Board().SetComputerPlaysBlack(false);
    Board().SetPosition(position->Placement);
    Board().SetWhiteToMove(position->WhiteToMove);
    Board().SetCastlingAllowed(position->Castling);
}

void MainWindowFixture::Play(const std::vector<std::string>& moves) {
    // "e2e4" splits into "e2" and "e4"; anything after is ignored.
    for (const std::string& move : moves)
        ASSERT_TRUE(
            Board().MakeMove(SquareFromName(move.substr(0, 2)), SquareFromName(move.substr(2, 2))))
            << move;
}
