/*
 * Judges a move by comparing the evaluations before and after it. JudgeMove goes by the drop in
 * winning chances unless a mate is on either side of the move; JudgeMate then looks at who mates
 * and at the centipawns of the other evaluation. Evaluations come from White's view and are turned
 * to the mover's before any threshold applies.
 */
#include "ChessBrd/review/MoveJudgement.h"

#include "ChessBrd/review/WinChances.h"

namespace {

// Points of the mover's winning chances lost, from the heaviest judgement down.
struct DropThreshold {
    double Drop;
    Judgement Verdict;
};
// JudgeDrop returns the first threshold reached, so the largest must stand first: a drop of 12
// misses 15 and is a Mistake.
constexpr DropThreshold DropThresholds[] = {
    {15, Judgement::Blunder}, {10, Judgement::Mistake}, {5, Judgement::Inaccuracy}};

Judgement JudgeDrop(double drop) {
    for (const DropThreshold& threshold : DropThresholds)
        if (drop >= threshold.Drop)
            return threshold.Verdict;
    return Judgement::Good;
}

// A mate counts lightly when the mover stood as good as lost (or won) anyway.
Judgement JudgeByCentipawns(int moverCentipawns) {
    if (moverCentipawns > 999)
        return Judgement::Inaccuracy;
    if (moverCentipawns > 700)
        return Judgement::Mistake;
    return Judgement::Blunder;
}

Judgement JudgeMate(const PositionEval& before, const PositionEval& after, bool whiteMoved) {
    const int side = whiteMoved ? 1 : -1;
    const int mateBefore = before.MateSide() * side; // 1 the mover mates, -1 is mated, 0 none
    const int mateAfter = after.MateSide() * side;
    // Negated, so that a bad position before the move reads as a high number: a mover at -800
    // passes 800, a Mistake, and one at -1200 an Inaccuracy.
    if (mateBefore == 0 && mateAfter < 0) // the mate became unavoidable
        return JudgeByCentipawns(-before.CentipawnsFor(whiteMoved));
    // Here what is left counts: still 750 ahead is a Mistake, 200 ahead a Blunder.
    if (mateBefore > 0 && mateAfter <= 0) // a forced mate was lost
        return JudgeByCentipawns(after.CentipawnsFor(whiteMoved));
    // Includes a mate still in hand, however much longer it became, and a mover who was being
    // mated already.
    return Judgement::Good;
}

} // namespace

Judgement JudgeMove(const PositionEval& before, const PositionEval& after, bool whiteMoved) {
    if (before.IsMate() || after.IsMate())
        return JudgeMate(before, after, whiteMoved);
    const double drop = WinPercent(before) - WinPercent(after);
    // For Black a rise is the loss: from 40 to 52 the drop is -12, negated to 12.
    return JudgeDrop(whiteMoved ? drop : -drop);
}

std::string JudgementMark(Judgement judgement) {
    switch (judgement) {
    case Judgement::Inaccuracy:
        return "?!";
    case Judgement::Mistake:
        return "?";
    case Judgement::Blunder:
        return "??";
    case Judgement::Good:
        break;
    }
    return {};
}

// The numbers match the signs of JudgementMark as PgnMoveToken lists them; 0 means no NAG.
int JudgementNag(Judgement judgement) {
    switch (judgement) {
    case Judgement::Inaccuracy:
        return 6;
    case Judgement::Mistake:
        return 2;
    case Judgement::Blunder:
        return 4;
    case Judgement::Good:
        break;
    }
    return 0;
}

std::string JudgementName(Judgement judgement) {
    switch (judgement) {
    case Judgement::Inaccuracy:
        return "Inaccuracy";
    case Judgement::Mistake:
        return "Mistake";
    case Judgement::Blunder:
        return "Blunder";
    case Judgement::Good:
        break;
    }
    return {};
}
