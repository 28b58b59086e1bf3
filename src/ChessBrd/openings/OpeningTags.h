#pragma once

// The ECO and Opening tags that a saved game gains from the name of its opening, up to the
// position on show. A game that already has either tag keeps what it has: a code or a name
// given by the file is not second-guessed, nor contradicted by the other.

#include "ChessBrd/pgn/PgnGame.h"

class TChessGame;
class TOpeningBook;

void AddOpeningTags(PgnHeader& header, const TChessGame& game, const TOpeningBook& book);
void AddOpeningTags(PgnKeptGame& kept, const TChessGame& game, const TOpeningBook& book);
