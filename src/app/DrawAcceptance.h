#pragma once

// Whether the computer takes a draw the user offers: when the game cannot be won any more (no
// mate can come, or the position stands for the third time), or when a short search of its own
// engine finds the computer's side at least a pawn down. Another engine's scores are not known
// to the window, so against it only the first holds.

class TGameArbiter;

// The computer's score, in centipawns from its own side, at or below which it accepts.
constexpr int DrawAcceptedAtScore = -100;
// How deep the search that judges an offer looks; it takes a few milliseconds.
constexpr int DrawJudgingDepth = 4;

bool ComputerAcceptsDraw(const TGameArbiter& arbiter, bool ownEngineJudges);
