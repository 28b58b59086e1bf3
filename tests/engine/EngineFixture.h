#pragma once

// An engine linked to a standalone board, set from FEN texts, for the engine's tests.

#include "ChessBrd/engine/StandaloneBoard.h"

#include <memory>
#include <string>
#include <vector>

class TLinkedEngine {
public:
    TLinkedEngine() : Parts(std::make_unique<Linked>()) { Parts->Board.LinkTo(Parts->Engine); }

    TChessEngine& Engine() { return Parts->Engine; }
    TStandaloneBoard& Board() { return Parts->Board; }
    const EngineBoard& Position() { return Parts->Engine.Board(); }

    // Sets the board and loads it into the engine board.
    void Load(const std::string& fen);
    void LoadAndPrepare(const std::string& fen);
    int Search(const std::string& fen, int depth);

    // The engine board's position as a FEN text, for the oracle.
    std::string Fen();
    // The legal moves of the engine board, in generation order.
    std::vector<EngineMove> LegalMoves();
    // The generated entry with that coordinate text; a failed assertion when there is none.
    EngineMove Generated(const std::string& text);

private:
    struct Linked {
        TStandaloneBoard Board;
        TChessEngine Engine;
    };
    std::unique_ptr<Linked> Parts;
};
