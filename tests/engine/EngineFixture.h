#pragma once

// An engine and the position it was last given, set from FEN texts, for the engine's tests.

#include "ChessBrd/engine/ChessEngine.h"
#include "ChessBrd/engine/EngineNotation.h"

#include <memory>
#include <string>
#include <vector>

class TTestEngine {
public:
    TChessEngine& Engine() { return *FEngine; }
    const EngineBoard& Position() { return FEngine->Board(); }

    // Loads the position into the engine board; a failed assertion when the text is none.
    void Load(const std::string& fen);
    void LoadAndPrepare(const std::string& fen);
    // Loads the position given last once more.
    void Reload() { FEngine->LoadPosition(Given); }
    int Search(const std::string& fen, int depth);

    // The engine board's position as a FEN text, for the oracle.
    std::string Fen();
    // The legal moves of the engine board, in generation order.
    std::vector<EngineMove> LegalMoves();
    // The generated entry with that coordinate text; a failed assertion when there is none.
    EngineMove Generated(const std::string& text);

private:
    // Sets Given from the text; false, and Given unchanged, for a text that is no position.
    bool Give(const std::string& fen);

    EnginePosition Given;
    std::unique_ptr<TChessEngine> FEngine = std::make_unique<TChessEngine>();
};
