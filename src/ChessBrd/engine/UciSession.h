#pragma once

// A conversation in the UCI protocol with the engine: one line in at a time, the answers out
// through a callback. The search runs on a thread of its own, so that "stop", "isready" and
// "quit" are answered while it thinks; the answers of the search come from that thread.

#include "ChessBrd/engine/Beginner.h"
#include "ChessBrd/engine/ChessEngine.h"
#include "ChessBrd/engine/PlayingLevels.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

class TUciSession {
public:
    using Output = std::function<void(const std::string& line)>;

    // The game's levels, numbered as the ladder orders them.
    static constexpr int BeginnerLevel = 0;
    static constexpr int HighestLevel = int(PlayingLevels.size()) - 1;

    // maxDepth bounds every search, "go infinite" and "go depth" included; the seed is the
    // Beginner's.
    explicit TUciSession(Output output, int maxDepth = 32,
                         std::uint32_t seed = std::random_device()());
    ~TUciSession();
    TUciSession(const TUciSession&) = delete;
    TUciSession& operator=(const TUciSession&) = delete;

    // False once the line was "quit".
    bool HandleLine(const std::string& line);
    // Returns when the search, if one runs, has given its best move.
    void WaitForSearch();

private:
    using Words = std::vector<std::string>;
    struct SearchOrder {
        EnginePosition Position;
        int Depth = 1;
        bool Beginner = false;
        std::optional<std::chrono::milliseconds> TimeLimit;
    };

    void Say(const std::string& line);
    void Error(const std::string& message);
    void Identify();
    void NewGame();
    void SetOption(const Words& words);
    void SetPosition(const Words& words);
    std::optional<EnginePosition> PositionAfter(EnginePosition position, const std::string& move);
    void Go(const Words& words);
    std::optional<SearchOrder> OrderFrom(const Words& words);
    void StartSearch(const SearchOrder& order);
    void Search(const SearchOrder& order);
    void SearchAtLevel(const SearchOrder& order);
    void SearchAsBeginner(const SearchOrder& order);
    void ReportIteration(int depth);
    void WatchClock(std::chrono::milliseconds limit);
    void AnswerBestMove(const EnginePosition& position);
    void StopSearch();

    Output Send;
    const int MaxDepth;
    std::mutex OutputMutex;
    int Level = HighestLevel;
    EnginePosition Current;
    std::unique_ptr<TChessEngine> Engine = std::make_unique<TChessEngine>();
    std::unique_ptr<TChessEngine> Rules = std::make_unique<TChessEngine>();
    TBeginner Beginner;

    // Written by the searching thread; read by the input side only after joining it.
    std::vector<EngineMove> FinishedLine;
    std::thread Searcher;
    std::thread Clock;
    std::mutex ClockMutex;
    std::condition_variable SearchEnded;
    bool SearchDone = true; // guarded by ClockMutex
};
