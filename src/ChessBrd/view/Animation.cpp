#include "ChessBrd/ChessBrd.h"

void TChessBrd::AnimateMove(Square, Square, int) {}
