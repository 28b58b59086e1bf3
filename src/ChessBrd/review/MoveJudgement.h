#pragma once

// A move judged as lichess judges it: by the drop in the mover's winning chances, and for mates
// by whether a mate became unavoidable or a forced mate was lost.

#include "ChessBrd/review/PositionEval.h"

#include <string>

enum class Judgement { Good, Inaccuracy, Mistake, Blunder };

// The positions before and after the move, from White's view.
Judgement JudgeMove(const PositionEval& before, const PositionEval& after, bool whiteMoved);

// As PGN marks it after the move: "?!", "?", "??"; empty for a good move.
std::string JudgementMark(Judgement judgement);
// Its numeric annotation glyph: 6, 2 or 4; 0 for a good move.
int JudgementNag(Judgement judgement);
// "Inaccuracy", "Mistake", "Blunder"; empty for a good move.
std::string JudgementName(Judgement judgement);
