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
    switch (eval.Type) {
    case PositionEval::Kind::Checkmate:
        return eval.Value > 0 ? "1-0" : "0-1";
    case PositionEval::Kind::MateIn:
        return "#" + std::to_string(eval.Value);
    case PositionEval::Kind::Centipawns:
        break;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%s%d.%02d", eval.Value < 0 ? "-" : "",
                  std::abs(eval.Value) / 100, std::abs(eval.Value) % 100);
    return text;
}
