/*
 * Turns FEN text into positions and games, and writes them back. ParseFen splits the text into
 * fields and checks them in order, stopping at the first that fails with its reason in error; it
 * judges form only. SetUpGameFromFen then asks whether a game can stand there, drops claims the
 * board denies, tries the result on a spare game and touches the caller's game last. The problem
 * finders share one convention: an empty string means nothing was found. Placement characters and
 * squares run in the same order, A8 to H1, but squares count from 1 and characters from 0.
 */
#include "ChessBrd/model/Fen.h"

#include "ChessBrd/model/ChessGame.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// The order matters as well as the letters: CountPieces takes the first six as White's and the
// next six as Black's, and ArmyProblem reads its counts by the same positions.
constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Extraction skips any run of white space, so doubled, leading or trailing blanks make no empty
// fields, and an empty text gives no fields at all.
std::vector<std::string> SplitFields(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> fields;
    for (std::string field; stream >> field;)
        fields.push_back(field);
    return fields;
}

std::vector<std::string> SplitRanks(const std::string& field) {
    // Starting with one empty rank makes seven slashes give eight ranks. Two slashes in a row
    // leave an empty rank, which ParseRank then refuses for having 0 squares.
    std::vector<std::string> ranks(1);
    for (char c : field) {
        if (c == '/')
            ranks.emplace_back();
        else
            ranks.back() += c;
    }
    return ranks;
}

// One rank's letters and digits as its eight squares.
bool ParseRank(const std::string& text, int rank, std::string& squares, std::string& error) {
    squares.clear();
    for (char c : text) {
        // A digit stands for that many blanks: "4P3" gives 4 + 1 + 3 = 8 squares. A 0 or 9 falls
        // through to the piece letter error.
        if (c >= '1' && c <= '8')
            squares.append(std::size_t(c - '0'), ' ');
        else if (PieceLetters.find(c) != std::string_view::npos)
            squares.push_back(c);
        else {
            error = Quoted(std::string(1, c)) + " is no piece letter";
            return false;
        }
    }
    if (squares.size() != 8) {
        error = "rank " + std::to_string(rank) + " has " + std::to_string(squares.size()) +
                " squares, not 8";
        return false;
    }
    return true;
}

bool ParsePlacement(const std::string& field, std::string& placement, std::string& error) {
    const std::vector<std::string> ranks = SplitRanks(field);
    if (ranks.size() != 8) {
        error = "the placement has " + std::to_string(ranks.size()) + " ranks, not 8";
        return false;
    }
    placement.clear();
    std::string squares;
    for (std::size_t row = 0; row < ranks.size(); ++row) {
        // The text starts with rank 8, so row 0 is rank 8 and appending the rows in turn yields
        // the A8 to H1 order.
        if (!ParseRank(ranks[row], int(8 - row), squares, error))
            return false;
        placement += squares;
    }
    return true;
}

bool ParseCastling(const std::string& field, CastleSet& castling, std::string& error) {
    castling = CastleSet();
    if (field == "-")
        return true;
    constexpr std::string_view Letters = "KQkq";
    for (char c : field) {
        // The letter's index is used directly as the CanStillCastle value, here and in reverse in
        // RightsText, so the enumeration and "KQkq" must keep the same order. Letters may come in
        // any order, but a repeated one, as in "KK", is refused.
        const std::size_t right = Letters.find(c);
        if (right == std::string_view::npos || castling.Contains(CanStillCastle(right))) {
            error = Quoted(field) + " is no set of castling rights";
            return false;
        }
        castling.Include(CanStillCastle(right));
    }
    return true;
}

bool ParseEnPassant(const std::string& field, Square& square, std::string& error) {
    square = SquareFromName(field);
    // SquareFromName answers None both for "-" and for nonsense, so the dash has to be told apart
    // here. Any real square passes, even e4; its rank is tested only when a game is set up.
    if (square == None && field != "-") {
        error = Quoted(field) + " is no square";
        return false;
    }
    return true;
}

// A counter of at most nine digits, so that it fits and can grow.
bool ParseCounter(const std::string& field, int& value) {
    // Testing for digits first keeps out signs, which std::stoi would take, and text on which it
    // would throw. A "-" in place of a counter is therefore an error.
    if (field.empty() || field.size() > 9 ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::stoi(field);
    return true;
}

bool ParseCounters(const std::vector<std::string>& fields, FenPosition& position,
                   std::string& error) {
    // A field left out keeps the default from FenPosition, and the size test must come first
    // because fields[4] may not exist.
    if (fields.size() > 4 && !ParseCounter(fields[4], position.HalfMoveClock)) {
        error = "the half-move clock " + Quoted(fields[4]) + " is no number";
        return false;
    }
    if (fields.size() > 5 && !ParseCounter(fields[5], position.FullMoveNumber)) {
        error = "the move number " + Quoted(fields[5]) + " is no number";
        return false;
    }
    // Some programs count the first move as 0.
    position.FullMoveNumber = std::max(position.FullMoveNumber, 1);
    return true;
}

// Writes the rights in the fixed order KQkq, whatever order they were read in.
std::string RightsText(CastleSet castling) {
    std::string rights;
    for (CanStillCastle right : {WhiteKingSide, WhiteQueenSide, BlackKingSide, BlackQueenSide})
        if (castling.Contains(right))
            rights += "KQkq"[right];
    return rights.empty() ? "-" : rights;
}

// Counts blanks until a piece or the end of the rank, then writes the count: four blanks, P and
// three blanks give "4P3". Starting again on each rank keeps the count at 8 or less, a single
// digit. The placement must hold all 64 characters.
std::string PlacementText(const std::string& placement) {
    std::string fen;
    for (int row = 0; row < 8; ++row) {
        int blanks = 0;
        for (int file = 0; file < 8; ++file) {
            char c = placement[std::size_t(row * 8 + file)];
            if (c == ' ') {
                ++blanks;
                continue;
            }
            if (blanks > 0)
                fen += char('0' + blanks);
            blanks = 0;
            fen += c;
        }
        if (blanks > 0)
            fen += char('0' + blanks);
        if (row < 7)
            fen += '/';
    }
    return fen;
}

// ---- What no game can reach ----

char PieceOn(const FenPosition& position, Square sq) {
    // The square must be on the board: None has no character in the placement.
    return position.Placement[std::size_t(sq - 1)];
}

std::string SideName(bool white) {
    return white ? "White" : "Black";
}

// Each side's pieces by letter in "PNBRQK" order, White first.
struct PieceCounts {
    std::array<int, 6> White{};
    std::array<int, 6> Black{};
};

PieceCounts CountPieces(const std::string& placement) {
    PieceCounts counts;
    for (char c : placement) {
        // Index modulo 6 brings both colours to the same slot: 'n' is at 7, so it counts in
        // Black[1] as 'N' does in White[1]. Blanks are not found and are skipped.
        const std::size_t index = PieceLetters.find(c);
        if (index == std::string_view::npos)
            continue;
        (index < 6 ? counts.White : counts.Black)[index % 6]++;
    }
    return counts;
}

// A side has one king, at most 16 pieces, at most 8 pawns, and no more pieces beyond the first
// army than pawns it has lost to promotion.
std::string ArmyProblem(const std::array<int, 6>& count, bool white) {
    const std::string side = SideName(white);
    int pieces = 0;
    for (int n : count)
        pieces += n;
    const int pawns = count[0], kings = count[5];
    // Anything beyond two knights, two bishops, two rooks and one queen must have been a pawn.
    // Three queens mean two promotions, so with 7 pawns the sum is 9 and the army is refused. Each
    // excess is held at 0 or more so that a lost knight cannot make up for an extra queen.
    const int promoted = std::max(count[1] - 2, 0) + std::max(count[2] - 2, 0) +
                         std::max(count[3] - 2, 0) + std::max(count[4] - 1, 0);
    if (kings != 1)
        return kings == 0 ? side + " has no king"
                          : side + " has " + std::to_string(kings) + " kings";
    if (pieces > 16)
        return side + " has " + std::to_string(pieces) + " pieces, more than 16";
    if (pawns > 8)
        return side + " has " + std::to_string(pawns) + " pawns, more than 8";
    if (pawns + promoted > 8)
        return side + " has more promoted pieces than pawns it lacks";
    return {};
}

std::string PawnRankProblem(const FenPosition& position) {
    for (int sq = A8; sq <= H1; ++sq) {
        const bool backRank = sq <= H8 || sq >= A1;
        const char piece = PieceOn(position, Square(sq));
        if (backRank && (piece == 'P' || piece == 'p'))
            return "a pawn stands on " + SquareName(Square(sq));
    }
    return {};
}

std::string EnPassantRankProblem(const FenPosition& position) {
    const Square passed = position.EnPassant;
    // With White to move, Black has just made the double step, so the square passed over is on
    // rank 6; with Black to move it is on rank 3. For e6, square 21, 8 - 20 / 8 is 6.
    if (passed == None || 8 - (passed - 1) / 8 == (position.WhiteToMove ? 6 : 3))
        return {};
    return SquareName(passed) + " is no en passant square with " + SideName(position.WhiteToMove) +
           " to move";
}

// A castling right whose king or rook has left its square, and an en passant square that no
// pawn has just passed over, are claims the placement denies. Other programs drop them, and
// so do we: they could never be used.
void DropDeniedClaims(FenPosition& position) {
    for (const CastlingMove& castling : CastlingMoves)
        if (PieceOn(position, castling.KingFrom) != castling.King ||
            PieceOn(position, castling.RookFrom) != castling.Rook)
            position.Castling.Exclude(castling.Right);
    const Square passed = position.EnPassant;
    if (passed == None)
        return;
    // Square numbers grow by 8 for each rank towards White's side. With White to move and e6 (21)
    // passed, the black pawn must be on e5 (29), while e6 and e7 (13) must be blank. Both
    // neighbours are on the board only because EnPassantRankProblem has already limited the square
    // to rank 3 or 6.
    const int towardsMover = position.WhiteToMove ? 8 : -8;
    const char pawn = position.WhiteToMove ? 'p' : 'P';
    if (PieceOn(position, Square(passed + towardsMover)) != pawn ||
        PieceOn(position, passed) != ' ' || PieceOn(position, Square(passed - towardsMover)) != ' ')
        position.EnPassant = None;
}

std::string PlacementProblem(const FenPosition& position) {
    const PieceCounts counts = CountPieces(position.Placement);
    // All four checks run before the loop starts, and the first one in the list with something to
    // say supplies the message.
    for (const std::string& problem :
         {ArmyProblem(counts.White, true), ArmyProblem(counts.Black, false),
          PawnRankProblem(position), EnPassantRankProblem(position)})
        if (!problem.empty())
            return problem;
    return {};
}

} // namespace

std::optional<FenPosition> ParseFen(const std::string& fen, std::string& error) {
    const std::vector<std::string> fields = SplitFields(fen);
    // Only placement and side are required; the fields after them fall back to the defaults of
    // FenPosition.
    if (fields.size() < 2 || fields.size() > 6) {
        error = "a FEN has from two to six fields, not " + std::to_string(fields.size());
        return std::nullopt;
    }
    FenPosition position;
    if (!ParsePlacement(fields[0], position.Placement, error))
        return std::nullopt;
    if (fields[1] != "w" && fields[1] != "b") {
        error = "the side to move is " + Quoted(fields[1]) + ", not w or b";
        return std::nullopt;
    }
    position.WhiteToMove = fields[1] == "w";
    if (fields.size() > 2 && !ParseCastling(fields[2], position.Castling, error))
        return std::nullopt;
    if (fields.size() > 3 && !ParseEnPassant(fields[3], position.EnPassant, error))
        return std::nullopt;
    if (!ParseCounters(fields, position, error))
        return std::nullopt;
    return position;
}

std::optional<FenPosition> ParseFen(const std::string& fen) {
    std::string error;
    return ParseFen(fen, error);
}

// Writes all six fields even if the text read had fewer: one that ended after "w" comes back
// ending in "w - - 0 1".
std::string ToFen(const FenPosition& position) {
    return PlacementText(position.Placement) + (position.WhiteToMove ? " w " : " b ") +
           RightsText(position.Castling) + ' ' + SquareName(position.EnPassant) + ' ' +
           std::to_string(position.HalfMoveClock) + ' ' + std::to_string(position.FullMoveNumber);
}

bool SetUpGameFromFen(TChessGame& game, const std::string& fen, std::string& error) {
    const std::optional<FenPosition> parsed = ParseFen(fen, error);
    if (!parsed)
        return false;
    // This also empties error when no problem is found, so a successful set-up leaves no old
    // message behind.
    error = PlacementProblem(*parsed);
    if (!error.empty())
        return false;
    FenPosition position = *parsed;
    // Must follow PlacementProblem, which vouches for the en passant rank that the neighbour
    // lookups depend on.
    DropDeniedClaims(position);
    TChessGame trial;
    trial.SetUp(position);
    // The side that has just moved cannot have left its king in check. The test needs a game
    // standing in the position, so a trial one is used and the caller's stays as it was on
    // failure.
    if (trial.KingInCheck(!position.WhiteToMove)) {
        error = SideName(!position.WhiteToMove) + " is in check with " +
                SideName(position.WhiteToMove) + " to move";
        return false;
    }
    game.SetUp(position);
    return true;
}

bool SetUpGameFromFen(TChessGame& game, const std::string& fen) {
    std::string error;
    return SetUpGameFromFen(game, fen, error);
}

std::string FenOfGame(const TChessGame& game) {
    return ToFen(game.FenFields());
}

std::string SquareName(Square square) {
    if (square < A8 || square > H1)
        return "-";
    // The inverse of SquareFromName: E2 is 53, its index 52, 52 % 8 = 4 gives 'e' and 52 / 8 = 6
    // gives '2'.
    int index = square - 1;
    return {char('a' + index % 8), char('8' - index / 8)};
}

std::string MoveName(Move move) {
    std::string name = SquareName(move.From) + SquareName(move.To);
    if (move.Promotion != 0)
        name += move.Promotion;
    return name;
}

Square SquareFromName(const std::string& name) {
    // Capital letters are refused too, so "E2" gives None.
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
        return None;
    return Square((('8' - name[1]) * 8) + (name[0] - 'a') + 1);
}
