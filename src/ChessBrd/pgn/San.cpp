#include "ChessBrd/pgn/San.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"
#include "ChessBrd/pgn/SanSyntax.h"

#include <cstdlib>
#include <vector>

namespace {

// The board's letters are ASCII: no locale to consult for every square of every move read.
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

char Lower(char c) {
    return IsUpper(c) ? char(c - 'A' + 'a') : c;
}

// The move's text in double quotes, built by appending: GCC 12 sees a false overlap in a
// literal prepended to a string.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

int FileOf(Square sq) {
    return (sq - 1) % 8;
}

int RankOf(Square sq) {
    return 8 - (sq - 1) / 8;
}

char FileLetter(Square sq) {
    return char('a' + FileOf(sq));
}

char RankDigit(Square sq) {
    return char('0' + RankOf(sq));
}

std::string SquareText(Square sq) {
    return {FileLetter(sq), RankDigit(sq)};
}

char PieceOn(const TChessGame& game, Square sq) {
    return game.BoardSlots()[sq];
}

bool IsOwnPiece(const TChessGame& game, char piece) {
    return piece != ' ' && IsUpper(piece) == game.WhiteToMove();
}

bool IsPawnToLastRank(const TChessGame& game, Move move) {
    return Upper(PieceOn(game, move.From)) == 'P' && (RankOf(move.To) == 8 || RankOf(move.To) == 1);
}

// The squares of the side's pieces of that letter, other than the move's own, that could
// move to the same target.
std::vector<Square> Rivals(const TChessGame& game, Move move) {
    std::vector<Square> rivals;
    const char piece = PieceOn(game, move.From);
    for (int sq = A8; sq <= H1; ++sq)
        if (sq != move.From && PieceOn(game, Square(sq)) == piece &&
            game.IsLegalByRules(Square(sq), move.To))
            rivals.push_back(Square(sq));
    return rivals;
}

std::string Disambiguation(const TChessGame& game, Move move) {
    const std::vector<Square> rivals = Rivals(game, move);
    if (rivals.empty())
        return {};
    bool sameFile = false;
    bool sameRank = false;
    for (Square rival : rivals) {
        sameFile = sameFile || FileOf(rival) == FileOf(move.From);
        sameRank = sameRank || RankOf(rival) == RankOf(move.From);
    }
    if (!sameFile)
        return {FileLetter(move.From)};
    if (!sameRank)
        return {RankDigit(move.From)};
    return SquareText(move.From);
}

bool IsCapture(const TChessGame& game, Move move) {
    const bool pawnChangesFile =
        Upper(PieceOn(game, move.From)) == 'P' && FileOf(move.From) != FileOf(move.To);
    return PieceOn(game, move.To) != ' ' || pawnChangesFile;
}

std::string WithoutMark(const TChessGame& game, Move move) {
    const char piece = Upper(PieceOn(game, move.From));
    const bool capture = IsCapture(game, move);
    if (piece == 'K' && std::abs(FileOf(move.To) - FileOf(move.From)) == 2)
        return FileOf(move.To) == 6 ? "O-O" : "O-O-O";
    std::string text;
    if (piece == 'P') {
        if (capture)
            text += {FileLetter(move.From), 'x'};
        text += SquareText(move.To);
        if (move.Promotion != 0)
            text += {'=', Upper(move.Promotion)};
        return text;
    }
    text += piece;
    text += Disambiguation(game, move);
    if (capture)
        text += 'x';
    return text + SquareText(move.To);
}

// "+" for a check, "#" for a mate, judged on the position the move reaches.
std::string CheckMark(const TChessGame& game, Move move) {
    // Most moves give no check: the position after the move is made only for those that do. A
    // promotion that names no piece makes a queen there, as on a game of the position alone.
    Move played = move;
    if (IsPawnToLastRank(game, move) &&
        std::string_view("qrbnQRBN").find(move.Promotion) == std::string_view::npos)
        played.Promotion = 'q';
    if (!game.MoveGivesCheck(played))
        return {};
    TChessGame after = GameOfPosition(game);
    after.MakeLegalMove(move);
    return after.HasLegalMoveByRules() ? "+" : "#";
}

std::optional<Move> CastlingFromSan(const TChessGame& game, const SanMove& san,
                                    std::string& error) {
    const bool kingSide = san.Kind == SanMove::TKind::KingSideCastling;
    const Move move =
        game.WhiteToMove() ? Move{E1, kingSide ? G1 : C1} : Move{E8, kingSide ? G8 : C8};
    if (Upper(PieceOn(game, move.From)) != 'K' || !IsOwnPiece(game, PieceOn(game, move.From)) ||
        !game.IsLegalByRules(move.From, move.To)) {
        error = "castling is not allowed here";
        return std::nullopt;
    }
    return move;
}

bool Matches(const TChessGame& game, const SanMove& san, Square from) {
    const char piece = PieceOn(game, from);
    return IsOwnPiece(game, piece) && Upper(piece) == san.Piece &&
           (san.FromFile < 0 || san.FromFile == FileOf(from)) &&
           (san.FromRank < 0 || san.FromRank == RankOf(from)) && game.IsLegalByRules(from, san.To);
}

} // namespace

std::string MoveToSan(const TChessGame& game, Move move) {
    return WithoutMark(game, move) + CheckMark(game, move);
}

std::optional<Move> MoveFromSan(const TChessGame& game, std::string_view text, std::string& error) {
    const std::optional<SanMove> san = ParseSan(text);
    if (!san) {
        error = Quoted(text) + " is not a move";
        return std::nullopt;
    }
    if (san->Kind != SanMove::TKind::PieceMove)
        return CastlingFromSan(game, *san, error);
    // The letter of the piece on the board first: most squares hold no such piece.
    const char letter = game.WhiteToMove() ? san->Piece : Lower(san->Piece);
    std::optional<Move> found;
    for (int sq = A8; sq <= H1; ++sq) {
        if (PieceOn(game, Square(sq)) != letter || !Matches(game, *san, Square(sq)))
            continue;
        if (found) {
            error = Quoted(text) + " is ambiguous";
            return std::nullopt;
        }
        found = Move{Square(sq), san->To, Lower(san->Promotion)};
    }
    if (!found) {
        error = Quoted(text) + " is not a legal move here";
        return std::nullopt;
    }
    const bool promotes = IsPawnToLastRank(game, *found);
    if (promotes != (san->Promotion != 0)) {
        error =
            Quoted(text) + (promotes ? " does not say what the pawn becomes" : " promotes no pawn");
        return std::nullopt;
    }
    return found;
}

TChessGame GameOfPosition(const FenPosition& position) {
    TChessGame game;
    // The side first: the record starts from the placement with the side that is to move.
    game.SetWhiteToMove(position.WhiteToMove);
    game.SetPosition(position.Placement);
    game.SetCastlingAllowed(position.Castling);
    game.SetEnPassant(position.EnPassant);
    return game;
}

TChessGame GameOfPosition(const TChessGame& game) {
    return GameOfPosition(
        {game.Position(), game.WhiteToMove(), game.CastlingAllowed(), game.EnPassant()});
}
