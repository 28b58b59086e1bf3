#pragma once

// The board's vocabulary, shared by the model, the view and the engine. Standard library only.

#include <cstdint>
#include <initializer_list>
#include <string>

// The 64 squares row by row from Black's side; None is no square. One byte, so that it can be
// read and written as a plain number (one rank towards Black is s - 8).
// clang-format off
enum Square : std::uint8_t {
    None = 0,
    A8 = 1, B8, C8, D8, E8, F8, G8, H8,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A1, B1, C1, D1, E1, F1, G1, H1,
};
// clang-format on

// A set of members of a small enumeration, stored in one byte as bit k for member k.
template <typename Member>
class SmallSet {
public:
    constexpr SmallSet() = default;
    constexpr explicit SmallSet(std::uint8_t bits) : Bits(bits) {}
    constexpr SmallSet(std::initializer_list<Member> members) {
        for (Member member : members)
            Include(member);
    }

    constexpr bool Contains(Member member) const { return (Bits >> member) & 1; }
    constexpr void Include(Member member) { Bits |= std::uint8_t(1u << member); }
    constexpr void Exclude(Member member) { Bits &= std::uint8_t(~(1u << member)); }
    constexpr bool IsEmpty() const { return Bits == 0; }
    constexpr std::uint8_t ToByte() const { return Bits; }
    constexpr bool operator==(const SmallSet&) const = default;

private:
    std::uint8_t Bits = 0;
};

enum CanStillCastle : std::uint8_t { WhiteKingSide, WhiteQueenSide, BlackKingSide, BlackQueenSide };

// Castling rights as bits 0 to 3 (1, 2, 4, 8).
using CastleSet = SmallSet<CanStillCastle>;
inline constexpr CastleSet AllCastlingRights{WhiteKingSide, WhiteQueenSide, BlackKingSide,
                                             BlackQueenSide};

// The four castlings, in the order of their rights' bits. The king passes over the square the
// rook lands on; the squares between king and rook must be empty.
struct CastlingMove {
    CanStillCastle Right;
    char King;
    char Rook;
    Square KingFrom;
    Square KingTo;
    Square RookFrom;
    Square RookTo;
    Square Between[3]; // None where the path is shorter
};

inline constexpr CastlingMove CastlingMoves[] = {
    {WhiteKingSide, 'K', 'R', E1, G1, H1, F1, {F1, G1, None}},
    {WhiteQueenSide, 'K', 'R', E1, C1, A1, D1, {B1, C1, D1}},
    {BlackKingSide, 'k', 'r', E8, G8, H8, F8, {F8, G8, None}},
    {BlackQueenSide, 'k', 'r', E8, C8, A8, D8, {B8, C8, D8}},
};

inline constexpr char StartPlacement[] = "rnbqkbnrpppppppp"
                                         "                "
                                         "                "
                                         "PPPPPPPPRNBQKBNR";
