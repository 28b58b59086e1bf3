#pragma once

// TUciAnalyser: an engine program that speaks UCI, asked for each position in turn with the
// same "go depth" or "go movetime", and given up on when it dies, falls silent or talks nonsense.

#include "ChessBrd/review/PipeEngine.h"
#include "ChessBrd/review/PositionAnalyser.h"

struct UciSearchLimit {
    int Depth = 0;      // plies, when no move time is given
    int MoveTimeMs = 0; // milliseconds a position
};

class TUciAnalyser : public TPositionAnalyser {
public:
    explicit TUciAnalyser(UciSearchLimit limit);

    // Runs the program and waits for its "uciok" and "readyok"; false, with the reason in error,
    // when it does not give them.
    bool Start(const std::string& program, std::string& error);

    std::string Description() const override;
    std::optional<PositionAnalysis> Analyse(const TChessGame& game, std::string& error) override;

private:
    bool WaitFor(const std::string& answer, std::string& error);
    std::string GoCommand() const;
    std::chrono::milliseconds SearchTimeout() const;

    UciSearchLimit Limit;
    TPipeEngine Process;
    std::string Name; // as the engine names itself
};
