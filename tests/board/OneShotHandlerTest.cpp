/*
 * Checks that an event handler may empty its own slot while it is running. Each row gets a fresh
 * board and a handler that notes the event's name, then plays moves that fire the event; the name
 * must turn up exactly once. The two events of a custom engine need a computer side and a bad
 * answer, so they have a test of their own.
 */
#include "support/OneShotHandler.h"

#include "BoardTesting.h"
#include "ChessBrd/model/Fen.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

struct OneShot {
    const char* Event;
    OneShotInstaller Install;
    const char* Fen;
    // Where the event can come up again, the line fires it a second time: after e2e4 e7e5 a slot
    // that was still filled would have noted OnLegalMove twice.
    const char* Moves; // they fire the event at least once
};

// clang-format off
const OneShot OneShots[] = {
    {"OnLegalMove", InstallOneShot<&TChessBrd::OnLegalMove>, "startpos", "e2e4 e7e5"},
    {"OnCapture", InstallOneShot<&TChessBrd::OnCapture>, "startpos", "e2e4 d7d5 e4d5 d8d5"},
    {"OnPromotion", InstallOneShot<&TChessBrd::OnPromotion>, "4k3/P6P/8/8/8/8/8/4K3 w - -",
     "a7a8 e8e7 h7h8"},
    {"OnCastle", InstallOneShot<&TChessBrd::OnCastle>, "r3k3/8/8/8/8/8/8/4K2R w Kq -",
     "e1g1 e8c8"},
    {"OnCheck", InstallOneShot<&TChessBrd::OnCheck>, "4k3/8/8/8/8/8/8/4K2R w - -",
     "h1h8 e8e7 h8h7"},
    {"OnMate", InstallOneShot<&TChessBrd::OnMate>, "startpos", "f2f3 e7e5 g2g4 d8h4"},
    {"OnStaleMate", InstallOneShot<&TChessBrd::OnStaleMate>, "k7/8/2Q5/8/8/8/8/4K3 w - -",
     "c6b6"},
    {"OnNoMatingMaterial", InstallOneShot<&TChessBrd::OnNoMatingMaterial>,
     "4k3/8/8/8/8/8/8/3qK3 w - -", "e1d1 e8e7"},
    {"OnThreefoldPosition", InstallOneShot<&TChessBrd::OnThreefoldPosition>, "startpos",
     "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8"},
    {"OnDraw", InstallOneShot<&TChessBrd::OnDraw>, "4k3/8/8/8/8/8/8/3qK3 w - -", "e1d1 e8e7"},
    {"OnPaint", InstallOneShot<&TChessBrd::OnPaint>, "startpos", "e2e4 e7e5"},
};
// clang-format on

TEST(OneShotHandler, EveryEventOfAMoveMayEmptyItsOwnSlot) {
    for (const OneShot& oneShot : OneShots) {
        TChessBrd board;
        board.SetAnimateMoves(false);
        SetUpBoardFromFen(board, oneShot.Fen);
        std::vector<std::string> fired;
        oneShot.Install(board, fired, oneShot.Event);
        std::istringstream moves(oneShot.Moves);
        for (std::string move; moves >> move;)
            ASSERT_TRUE(board.MakeMove(SquareFromName(move.substr(0, 2)),
                                       SquareFromName(move.substr(2, 2))))
                << oneShot.Event << ": " << move;
        EXPECT_EQ(fired, std::vector<std::string>{oneShot.Event});
    }
}

// White's e2e4 hands the turn to Black, which the custom engine plays. Its answer e7e4 is no legal
// pawn move, so the failure event must follow, and both have to fire before MoveFromDrop returns.
TEST(OneShotHandler, CustomEngineHandlersMayEmptyTheirOwnSlots) {
    TChessBrd board;
    board.SetAnimateMoves(false);
    board.SetCustomEngine(true);
    board.SetComputerPlaysBlack(true);
    std::vector<std::string> fired;
    InstallOneShot<&TChessBrd::OnCalculationFailed>(board, fired, "OnCalculationFailed");
    const std::string refusedAnswer = "e7e4";
    board.OnCalculateMove = [&board, &fired, refusedAnswer](TObject*, Square& oldSq,
                                                            Square& newSq) {
        // The slot is emptied before the captures are used. refusedAnswer is a copy held inside
        // the handler, so the lines below work only if the board keeps the running handler alive
        // until it returns.
        board.OnCalculateMove = nullptr;
        fired.push_back("OnCalculateMove");
        oldSq = SquareFromName(refusedAnswer.substr(0, 2));
        newSq = SquareFromName(refusedAnswer.substr(2, 2));
    };
    ASSERT_TRUE(board.MoveFromDrop(E2, E4));
    EXPECT_EQ(fired, (std::vector<std::string>{"OnCalculateMove", "OnCalculationFailed"}));
}

} // namespace
