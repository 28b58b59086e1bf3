#pragma once

// Whether the computer takes a draw the user offers: when a short search of Kortalo's own engine
// finds the computer's side a pawn down or worse. Another engine's scores are not known to the
// window, so it declines. (A position in which no mate can come is a draw already.)

class TGameArbiter;

// The computer's score, in centipawns from its own side, at or below which it accepts.
constexpr int DrawAcceptedAtScore = -100;
// How deep the search that judges an offer looks; it takes a few milliseconds.
constexpr int DrawJudgingDepth = 4;

bool ComputerAcceptsDraw(const TGameArbiter& arbiter, bool ownEngineJudges);
