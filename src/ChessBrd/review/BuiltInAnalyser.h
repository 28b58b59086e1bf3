#pragma once

// TBuiltInAnalyser: the built-in engine's search at a fixed depth.

#include "ChessBrd/review/PositionAnalyser.h"

#include <memory>

class TChessEngine;

class TBuiltInAnalyser : public TPositionAnalyser {
public:
    explicit TBuiltInAnalyser(int depth);
    ~TBuiltInAnalyser() override;

    std::string Description() const override;
    std::optional<PositionAnalysis> Analyse(const TChessGame& game, std::string& error) override;

private:
    int Depth;
    std::unique_ptr<TChessEngine> Engine; // large: kept off the stack
};
