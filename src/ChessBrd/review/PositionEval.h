#pragma once

// What an engine makes of a position, from White's view: centipawns, a forced mate in so many
// moves, or a checkmate on the board.

#include <string>

struct PositionEval {
    enum class Kind { Centipawns, MateIn, Checkmate };

    Kind Type = Kind::Centipawns;
    // Centipawns, positive when White stands better; for MateIn the moves to the mate, positive
    // when White mates; for Checkmate 1 when White has mated, -1 when Black has.
    int Value = 0;

    static PositionEval OfCentipawns(int centipawns) { return {Kind::Centipawns, centipawns}; }
    static PositionEval OfMateIn(int moves) { return {Kind::MateIn, moves}; }
    static PositionEval OfCheckmate(bool whiteWon) { return {Kind::Checkmate, whiteWon ? 1 : -1}; }

    bool IsMate() const { return Type != Kind::Centipawns; }
    // Of a mate, forced or on the board: 1 when White mates, -1 when Black does; else 0.
    int MateSide() const;
    // Centipawns from the side's view, a mate counted as zero.
    int CentipawnsFor(bool white) const;

    bool operator==(const PositionEval&) const = default;
};

// As the evaluation is written after a move: "0.35", "-1.20", "#3", "#-3"; a mate on the board
// as the game's result, "1-0" or "0-1".
std::string EvalText(const PositionEval& eval);
