#pragma once

// A position's place in the order of play as one number: (m, White) is ply 2m and (m, Black)
// ply 2m + 1, so that (m, White) < (m, Black) < (m + 1, White). The published (move, white)
// pairs convert here and nowhere else.

#include <cstdint>

using Ply = std::int64_t;

constexpr Ply PlyOf(int move, bool white) {
    return 2 * Ply(move) + (white ? 0 : 1);
}

constexpr int MoveOfPly(Ply ply) {
    return int(ply >= 0 ? ply / 2 : (ply - 1) / 2);
}

constexpr bool WhiteOfPly(Ply ply) {
    return ply % 2 == 0;
}
