// Drives one board through any sequence of operations a host could make and checks after each
// that the board still holds a well-formed game.

#include "ChessBrd/ChessBrd.h"
#include "FuzzInput.h"
#include "support/RulesVersusEngine.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view BoardLetters = " PNBRQKpnbrqk";

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void Check(bool holds, const char* what) {
    if (!holds)
        Fail(what);
}

struct TSnapshot {
    std::string Position;
    bool WhiteToMove;
    int CurrentMove;
    Square EnPassant;
    CastleSet Castling;
    int LastMove, ShownMove;
    bool LastWhite, ShownWhite;

    explicit TSnapshot(const TChessBrd& board)
        : Position(board.Position()), WhiteToMove(board.WhiteToMove()),
          CurrentMove(board.CurrentMove()), EnPassant(board.EnPassant()),
          Castling(board.CastlingAllowed()), LastMove(board.LastMove()),
          ShownMove(board.ShownMove()), LastWhite(board.LastWhite()),
          ShownWhite(board.ShownWhite()) {}
    bool operator==(const TSnapshot&) const = default;
};

void CheckWellFormed(const TChessBrd& board) {
    const auto& letters = board.BoardSlots();
    for (int slot = 1; slot <= 64; ++slot)
        Check(BoardLetters.find(letters[std::size_t(slot)]) != std::string_view::npos,
              "a square holds something that is not a piece letter or a blank");
    Check(letters[65] == '\0', "slot 65 is not the terminating zero");
    Check(board.Position().size() == 64, "Position does not read back 64 characters");
    const Ply last = PlyOf(board.LastMove(), board.LastWhite());
    for (Ply ply = PlyOf(1, true); ply <= last; ++ply) {
        std::size_t length = board.RecordEntry(MoveOfPly(ply), WhiteOfPly(ply)).Placement.size();
        Check(length == 64 || length == 0, "a recorded position does not read back");
    }
}

// Positions that play can reach: one king a side and no pawn on a first or last rank. Outside
// them the two rule sets part by design (a side without a king is never in check for the
// engine, while the board refuses every move of a Black side without its king).
bool ReachableInPlay(const TChessBrd& board) {
    const std::string position = board.Position();
    auto count = [&](char piece) { return std::ranges::count(position, piece); };
    auto onBackRanks = [&](char piece) {
        return position.substr(0, 8).find(piece) != std::string::npos ||
               position.substr(56).find(piece) != std::string::npos;
    };
    return count('K') == 1 && count('k') == 1 && !onBackRanks('P') && !onBackRanks('p');
}

void CheckRulesMatchEngine(const TChessBrd& board) {
    if (board.IsThreefoldRepetition() || !ReachableInPlay(board))
        return;
    const std::string difference = RulesVersusEngine(board);
    if (!difference.empty()) {
        std::fprintf(stderr, "%s\n", difference.c_str());
        Fail("the board's rules and the engine disagree");
    }
}

void WriteIntegerProperty(TChessBrd& board, TFuzzInput& input) {
    std::uint8_t which = input.Byte();
    std::int32_t value = input.Integer();
    // Sizes stay within what a screen can show; the other properties take any value.
    std::int32_t size = value % 400;
    switch (which % 6) {
    case 0:
        board.SetSearchDepth(value);
        break;
    case 1:
        board.SetResizeMinSize(value);
        break;
    case 2:
        board.SetResizeMaxSize(value);
        break;
    case 3:
        board.SetAnimationDelay(value);
        break;
    case 4:
        board.SetSizeOfSquare(size);
        break;
    default:
        board.SetSizeOfBorder(size);
        break;
    }
}

void TryMove(TChessBrd& board, TFuzzInput& input) {
    Square from = Square(input.Byte());
    Square to = Square(input.Byte());
    TSnapshot before(board);
    if (!board.MakeMove(from, to))
        Check(TSnapshot(board) == before, "a refused move changed the game");
}

void RunOperation(TChessBrd& board, TFuzzInput& input) {
    switch (input.Byte() % 10) {
    case 0:
        board.SetPosition(input.Text(80));
        break;
    case 1:
        board.SetWhiteToMove(input.Byte() & 1);
        break;
    case 2:
        board.SetCastlingAllowed(CastleSet(input.Byte() & 15));
        break;
    case 3:
        board.SetEnPassant(Square(input.Byte()));
        break;
    case 4:
    case 5:
        TryMove(board, input);
        break;
    case 6:
        board.MoveBack();
        break;
    case 7:
        board.MoveForward();
        break;
    case 8:
        board.NewGame();
        break;
    default:
        WriteIntegerProperty(board, input);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TChessBrd board;
    // Moves made here are not dropped by a user, so they would be animated; the animation's
    // wait is not what is being tested.
    board.SetAnimateMoves(false);
    TFuzzInput input(data, size);
    while (!input.AtEnd()) {
        RunOperation(board, input);
        CheckWellFormed(board);
        CheckRulesMatchEngine(board);
    }
    return 0;
}
