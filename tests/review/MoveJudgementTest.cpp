// The judgement table. The centipawns on either side of each threshold were found in Python:
// from 0 centipawns (50 %), White's chances drop by 4.954 at -54 and 5.046 at -55, by 9.990 at
// -110 and 10.078 at -111, by 14.990 at -168 and 15.073 at -169.

#include "ChessBrd/review/MoveJudgement.h"

#include <gtest/gtest.h>

namespace {

// Scores are from White's view whoever moved: Cp(-169) is bad for White and good for Black.
PositionEval Cp(int centipawns) {
    return PositionEval::OfCentipawns(centipawns);
}
// The sign tells who mates: MateIn(2) is White's mate in two, MateIn(-2) Black's.
PositionEval MateIn(int moves) {
    return PositionEval::OfMateIn(moves);
}

// Before and After are both from White's view; WhiteMoved decides whether a fall or a rise between
// them counts as the mover's loss.
struct JudgementCase {
    const char* What;
    PositionEval Before;
    PositionEval After;
    bool WhiteMoved;
    Judgement Expected;
};

// The limits lie at 5, 10 and 15 points of winning chances, with a pair of rows one centipawn
// apart around each. Black's rows mirror White's: from 0 to 169 White gains 15.073 points, which
// Black loses, so it is a blunder. Scores are capped at 1000 first, so going from 1500 to 1000
// loses nothing.
TEST(MoveJudgement, DropsInTheMoversChancesAgainstEachThreshold) {
    const JudgementCase cases[] = {
        {"no drop", Cp(0), Cp(40), true, Judgement::Good},
        {"just under 5", Cp(0), Cp(-54), true, Judgement::Good},
        {"just over 5", Cp(0), Cp(-55), true, Judgement::Inaccuracy},
        {"just under 10", Cp(0), Cp(-110), true, Judgement::Inaccuracy},
        {"just over 10", Cp(0), Cp(-111), true, Judgement::Mistake},
        {"just under 15", Cp(0), Cp(-168), true, Judgement::Mistake},
        {"just over 15", Cp(0), Cp(-169), true, Judgement::Blunder},
        {"Black's drop is White's rise", Cp(0), Cp(169), false, Judgement::Blunder},
        {"Black's rise", Cp(0), Cp(-169), false, Judgement::Good},
        {"Black just under 10", Cp(0), Cp(110), false, Judgement::Inaccuracy},
        {"beyond the ceiling nothing is lost", Cp(1500), Cp(1000), true, Judgement::Good},
    };
    // EXPECT_EQ lets the remaining rows run after a failure, and What names the row that failed.
    for (const JudgementCase& c : cases)
        EXPECT_EQ(JudgeMove(c.Before, c.After, c.WhiteMoved), c.Expected) << c.What;
}

// When a mate appears against the mover or the mover's own mate is lost, the mark depends on the
// centipawn score on the other side of the move, not on the drop in chances. Allowing mate from
// -700 is a blunder, from -701 to -999 a mistake and from -1000 an inaccuracy, since less was left
// to lose. Losing a mate is milder the better the score that remains: 300 is a blunder, 701 a
// mistake, 1000 an inaccuracy. If the same side still mates, even more slowly, the move is good.
TEST(MoveJudgement, AMateThatBecameUnavoidableOrAForcedMateLost) {
    const JudgementCase cases[] = {
        {"mate created from equality", Cp(0), MateIn(-3), true, Judgement::Blunder},
        {"mate created, -700 is no worse", Cp(-700), MateIn(-3), true, Judgement::Blunder},
        {"mate created from -701", Cp(-701), MateIn(-3), true, Judgement::Mistake},
        {"mate created from -999", Cp(-999), MateIn(-3), true, Judgement::Mistake},
        {"mate created from -1000", Cp(-1000), MateIn(-3), true, Judgement::Inaccuracy},
        {"Black lets White mate", Cp(0), MateIn(2), false, Judgement::Blunder},
        {"mate lost to 300", MateIn(2), Cp(300), true, Judgement::Blunder},
        {"mate lost to 701", MateIn(2), Cp(701), true, Judgement::Mistake},
        {"mate lost to 1000", MateIn(2), Cp(1000), true, Judgement::Inaccuracy},
        {"mate lost to the other side's mate", MateIn(2), MateIn(-4), true, Judgement::Blunder},
        {"Black's mate lost", MateIn(-2), Cp(-200), false, Judgement::Blunder},
        {"a slower mate is still a mate", MateIn(2), MateIn(5), true, Judgement::Good},
        {"a mate found", Cp(300), MateIn(4), true, Judgement::Good},
        {"mating", MateIn(-1), PositionEval::OfCheckmate(false), false, Judgement::Good},
        {"the mated side's mate goes on", MateIn(-2), MateIn(-1), true, Judgement::Good},
    };
    for (const JudgementCase& c : cases)
        EXPECT_EQ(JudgeMove(c.Before, c.After, c.WhiteMoved), c.Expected) << c.What;
}

TEST(MoveJudgement, MarksAndGlyphsAsPgnWritesThem) {
    const std::tuple<Judgement, const char*, int, const char*> cases[] = {
        {Judgement::Good, "", 0, ""},
        {Judgement::Inaccuracy, "?!", 6, "Inaccuracy"},
        {Judgement::Mistake, "?", 2, "Mistake"},
        {Judgement::Blunder, "??", 4, "Blunder"},
    };
    for (const auto& [judgement, mark, nag, name] : cases) {
        EXPECT_EQ(JudgementMark(judgement), mark);
        EXPECT_EQ(JudgementNag(judgement), nag);
        EXPECT_EQ(JudgementName(judgement), name);
    }
}

} // namespace
