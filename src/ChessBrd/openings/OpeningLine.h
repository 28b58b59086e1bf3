#pragma once

// A line of the opening list: its ECO code, its name and the moves that reach it, as the
// list's tab-separated files give them (a header line "eco name pgn" first).

#include "ChessBrd/model/Fen.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OpeningLine {
    std::string Eco;
    std::string Name;
    std::string Moves; // "1. e4 c5 2. Nf3", in SAN
};

// The lines of one file's text, its header left out; nothing, with the line's number and the
// reason in error, for a line without its three fields.
std::optional<std::vector<OpeningLine>> ReadOpeningLines(std::string_view text, std::string& error);

struct NamedPosition {
    std::string Key; // OpeningKey of the position
    std::string Eco;
    std::string Name;
};

// The positions the lines reach, sorted by key, each once: a position that two lines reach
// keeps the name of the first. Nothing, with the line and the reason in error, when a line's
// move is not legal.
std::optional<std::vector<NamedPosition>> NamedPositions(const std::vector<OpeningLine>& lines,
                                                         std::string& error);

// The position the moves reach from the start position; nothing, with the reason in error,
// when a move is not legal there.
std::optional<FenPosition> PositionAfterMoves(const std::string& moves, std::string& error);
