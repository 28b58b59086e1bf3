#pragma once

#include "ChessBrd/pgn/PgnFile.h"
#include "ChessBrd/pgn/PgnGame.h"

// A game that was opened from a file, as it was read: what the file said of it, and where in
// the file it stands, so that saving it there again replaces it alone.
struct TOpenedGame {
    PgnKeptGame Kept;
    PgnGameSource Source;
};
