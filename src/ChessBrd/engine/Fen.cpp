/*
 * Converts between FEN text and a FenPosition, and between square names and Square values. Parsing
 * splits the text at white space, checks each field in turn and gives up with nullopt at the first
 * bad one, so a caller gets a whole position or none. Writing walks the 64 placement characters
 * rank by rank from A8. Both directions share the square-name helpers, where "-" stands for no
 * square.
 */
#include "ChessBrd/engine/Fen.h"

#include <cctype>
#include <sstream>

namespace {

constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";

// Unrolls the ranks into one string: a digit n becomes n blanks, so "8" adds eight. Slashes add
// nothing, and the total must come to exactly 64.
bool ParsePlacement(const std::string& field, std::string& placement) {
    placement.clear();
    for (char c : field) {
        if (c == '/')
            continue;
        if (c >= '1' && c <= '8')
            placement.append(std::size_t(c - '0'), ' ');
        else if (PieceLetters.find(c) != std::string_view::npos)
            placement.push_back(c);
        else
            return false;
    }
    return placement.size() == 64;
}

bool ParseCastling(const std::string& field, CastleSet& castling) {
    castling = CastleSet();
    if (field == "-")
        return true;
    for (char c : field) {
        switch (c) {
        case 'K':
            castling.Include(WhiteKingSide);
            break;
        case 'Q':
            castling.Include(WhiteQueenSide);
            break;
        case 'k':
            castling.Include(BlackKingSide);
            break;
        case 'q':
            castling.Include(BlackQueenSide);
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<FenPosition> ParseFen(const std::string& fen) {
    std::istringstream fields(fen);
    // Fields that are missing read as "-": no rights, no en passant square.
    std::string placement, side, castling(1, '-'), enPassant(1, '-');
    if (!(fields >> placement >> side))
        return std::nullopt;
    // An extraction that finds no more text leaves its string as it was, so the defaults survive.
    fields >> castling >> enPassant;

    FenPosition position;
    if (!ParsePlacement(placement, position.Placement) || (side != "w" && side != "b") ||
        !ParseCastling(castling, position.Castling))
        return std::nullopt;
    position.WhiteToMove = side == "w";
    position.EnPassant = SquareFromName(enPassant);
    // None comes back both for "-" and for a malformed name; only the first is accepted.
    if (position.EnPassant == None && enPassant != "-")
        return std::nullopt;
    return position;
}

std::string ToFen(const FenPosition& position) {
    std::string fen;
    for (int row = 0; row < 8; ++row) {
        int blanks = 0;
        for (int file = 0; file < 8; ++file) {
            char c = position.Placement[std::size_t(row * 8 + file)];
            if (c == ' ') {
                ++blanks;
                continue;
            }
            // A run of blanks is written before the piece that ends it, or at the end of the rank:
            // two blanks and a pawn give "2P".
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
    fen += position.WhiteToMove ? " w " : " b ";
    std::string rights;
    if (position.Castling.Contains(WhiteKingSide))
        rights += 'K';
    if (position.Castling.Contains(WhiteQueenSide))
        rights += 'Q';
    if (position.Castling.Contains(BlackKingSide))
        rights += 'k';
    if (position.Castling.Contains(BlackQueenSide))
        rights += 'q';
    fen += rights.empty() ? "-" : rights;
    fen += ' ';
    fen += SquareName(position.EnPassant);
    // FenPosition holds no move counters, so fixed ones complete the text.
    fen += " 0 1";
    return fen;
}

std::string SquareName(Square square) {
    if (square < A8 || square > H1)
        return "-";
    // E2 is 53, so index 52: column 4 gives 'e', row 6 gives '2'.
    int index = square - 1;
    return {char('a' + index % 8), char('8' - index / 8)};
}

Square SquareFromName(const std::string& name) {
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
        return None;
    // For "e2" this is 6 * 8 + 4 + 1 = 53, the inverse of SquareName.
    return Square((('8' - name[1]) * 8) + (name[0] - 'a') + 1);
}
