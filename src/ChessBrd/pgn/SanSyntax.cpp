/*
 * Takes the text of one move apart from both ends toward the middle, with no board to consult.
 * ParseSan drops the marks, tries castling, takes the piece letter from the front, then a pawn's
 * promotion and the target from the back, and leaves TakeOrigin the rest. Each step relies on the
 * earlier ones having cut their part off the view, and a remainder that no step consumes makes the
 * whole text no move.
 */
#include "ChessBrd/pgn/SanSyntax.h"

#include <cctype>
#include <string>

namespace {

constexpr std::string_view PieceLetters = "NBRQK";
constexpr std::string_view PromotionLetters = "NBRQ";

bool IsFile(char c) {
    return c >= 'a' && c <= 'h';
}

bool IsRank(char c) {
    return c >= '1' && c <= '8';
}

Square SquareOf(int file, int rank) {
    // Squares count along the ranks from A8 down, so e4 (file 4, rank 4) is A8 + 4 * 8 + 4.
    return Square(A8 + (8 - rank) * 8 + file);
}

std::string_view WithoutMarks(std::string_view text) {
    while (!text.empty() && std::string_view("+#!?").find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    return text;
}

std::optional<SanMove> ParseCastling(std::string_view text) {
    std::string letters(text);
    for (char& c : letters)
        if (c == '0')
            c = 'O';
    if (letters == "O-O")
        return SanMove{SanMove::TKind::KingSideCastling, 'K'};
    if (letters == "O-O-O")
        return SanMove{SanMove::TKind::QueenSideCastling, 'K'};
    return std::nullopt;
}

// A pawn move may end in its promotion: "=Q", "Q" or "q" right after the target's rank.
void TakePromotion(std::string_view& text, SanMove& move) {
    if (text.size() < 3)
        return;
    const char letter = char(std::toupper(static_cast<unsigned char>(text.back())));
    if (PromotionLetters.find(letter) == std::string_view::npos)
        return;
    std::string_view rest = text.substr(0, text.size() - 1);
    if (rest.back() == '=')
        rest.remove_suffix(1);
    // Only a letter right after a rank is a promotion. Otherwise text stays uncut, and ParseSan's
    // target check refuses it for its last letter.
    if (rest.empty() || !IsRank(rest.back()))
        return;
    move.Promotion = letter;
    text = rest;
}

// What stands between the piece letter and the target: a file, a rank, both, and a capture or
// a "-" mark after them.
bool TakeOrigin(std::string_view text, SanMove& move) {
    // The mark goes first, as it stands last: "e2-e4" arrives here as "e2-" and gives file 4, rank
    // 2.
    if (!text.empty() && (text.back() == 'x' || text.back() == '-'))
        text.remove_suffix(1);
    if (!text.empty() && IsFile(text.front())) {
        move.FromFile = text.front() - 'a';
        text.remove_prefix(1);
    }
    if (!text.empty() && IsRank(text.front())) {
        move.FromRank = text.front() - '0';
        text.remove_prefix(1);
    }
    return text.empty();
}

} // namespace

std::optional<SanMove> ParseSan(std::string_view text) {
    text = WithoutMarks(text);
    if (auto castling = ParseCastling(text))
        return castling;
    SanMove move;
    // Case decides here: "Bxc3" is a bishop's move, "bxc3" a pawn's from the b-file.
    if (!text.empty() && PieceLetters.find(text.front()) != std::string_view::npos) {
        move.Piece = text.front();
        text.remove_prefix(1);
    } else if (!text.empty() && text.front() == 'P') {
        text.remove_prefix(1);
    }
    // Before the target is read, since the promotion letter hides the rank at the end.
    if (move.Piece == 'P')
        TakePromotion(text, move);
    if (text.size() < 2 || !IsFile(text[text.size() - 2]) || !IsRank(text.back()))
        return std::nullopt;
    move.To = SquareOf(text[text.size() - 2] - 'a', text.back() - '0');
    text.remove_suffix(2);
    if (!TakeOrigin(text, move))
        return std::nullopt;
    return move;
}
