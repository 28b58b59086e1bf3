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
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The game's levels, numbered as the ladder orders them.
    static constexpr int BeginnerLevel = 0;
    static constexpr int HighestLevel = int(PlayingLevels.size()) - 1;

    // maxDepth bounds every search, "go infinite" and "go depth" included; the seed is the
    // Beginner's; the clock gives the times that the "info" lines report.
    explicit TUciSession(Output output, int maxDepth = 32,
                         std::uint32_t seed = std::random_device()(),
                         Clock now = std::chrono::steady_clock::now);
    ~TUciSession();
    TUciSession(const TUciSession&) = delete;
    TUciSession& operator=(const TUciSession&) = delete;

    // False once the line was "quit".
    bool HandleLine(const std::string& line);
    // Returns when the search, if one runs, has given its best move, or has ended and holds it
    // until "stop" or "ponderhit".
    void WaitForSearch();
    // The input has ended: a search that holds its move until "stop" or "ponderhit" stops now;
    // any other ends as it would. Either gives its best move.
    void EndInput();

private:
    using Words = std::vector<std::string>;
    struct SearchOrder {
        EnginePosition Position;
        int Depth = 1;
        bool Beginner = false;
        std::optional<std::chrono::milliseconds> TimeLimit;
        std::optional<std::uint64_t> NodeLimit;
        std::vector<EngineMove> SearchMoves;
        bool Infinite = false;
        bool Ponder = false;
    };
    // Between the input side, the searching thread and the clock thread; guarded by StateMutex.
    struct SearchState {
        bool Thinking = false;  // the search has not ended yet
        bool Holding = false;   // the move waits for "stop", or "ponderhit" when only pondering
        bool Infinite = false;  // "ponderhit" leaves the move held
        bool Pondering = false; // the clock waits for "ponderhit"
        bool TimeLimited = false;
        bool Answered = true;
    };

    void Say(const std::string& line);
    void Error(const std::string& message);
    void Identify();
    void NewGame();
    void SetOption(const Words& words);
    void SetPosition(const Words& words);
    std::optional<EnginePosition> StartingPosition(const Words& words, std::size_t movesAt);
    bool PlayMove(EnginePosition& position, const std::string& move);
    std::optional<EngineMove> LegalMove(const EnginePosition& position, const std::string& move);
    void Go(const Words& words);
    SearchOrder OrderFrom(const Words& words);
    std::size_t ReadSearchMoves(const Words& words, std::size_t from, SearchOrder& order);
    void StartSearch(const SearchOrder& order);
    void Search(const SearchOrder& order);
    void SearchAtLevel(const SearchOrder& order);
    void SearchAsBeginner(const SearchOrder& order);
    void HoldMoveUntilReleased(const SearchOrder& order);
    void ReportIteration(int depth);
    void WatchClock(std::chrono::milliseconds limit, bool stopsEngine);
    void AnswerBestMove(const SearchOrder& order);
    void PonderHit();
    void StopSearch();
    void JoinSearch();

    Output Send;
    const int MaxDepth;
    const Clock Now;
    std::mutex OutputMutex;
    int Level = HighestLevel;
    EnginePosition Current;
    // The last "position" was refused, so that "go" searches the one before it.
    bool PositionRefused = false;
    std::unique_ptr<TChessEngine> Engine = std::make_unique<TChessEngine>();
    std::unique_ptr<TChessEngine> Rules = std::make_unique<TChessEngine>();
    TBeginner Beginner;

    // Written by the searching thread; read by the input side only after joining it.
    std::vector<EngineMove> FinishedLine;
    std::chrono::steady_clock::time_point SearchStart;
    std::thread Searcher;
    std::thread Timer;
    std::mutex StateMutex;
    std::condition_variable StateChanged;
    SearchState State;
};
