#pragma once

class TChessBrd;

// The main window's board as its form stores it: where its settings differ from a new board's,
// applied in the order of the board's properties while it loads.
void ApplyStoredBoardSettings(TChessBrd& board);
