#include "ChessBrd/engine/ChessEngine.h"

void TChessEngine::ChooseMove() {}
