/*
 * Reads a mate's side or a player's centipawns out of an evaluation and writes it as text.
 */
#include "ChessBrd/review/PositionEval.h"

#include <cstdio>
#include <cstdlib>

int PositionEval::MateSide() const {
    if (!IsMate())
        return 0;
    return Value > 0 ? 1 : -1;
}

int PositionEval::CentipawnsFor(bool white) const {
    if (IsMate())
        return 0;
    return white ? Value : -Value;
}

std::string EvalText(const PositionEval& eval) {
    char text[16];
    switch (eval.Type) {
    case PositionEval::Kind::Checkmate:
        return eval.Value > 0 ? "1-0" : "0-1";
    case PositionEval::Kind::MateIn:
        std::snprintf(text, sizeof text, "#%d", eval.Value);
        return text;
    case PositionEval::Kind::Centipawns:
        break;
    }
    // The sign is written apart because integer division loses it: -20 / 100 is 0, yet the text
    // must be "-0.20".
    std::snprintf(text, sizeof text, "%s%d.%02d", eval.Value < 0 ? "-" : "",
                  std::abs(eval.Value) / 100, std::abs(eval.Value) % 100);
    return text;
}
