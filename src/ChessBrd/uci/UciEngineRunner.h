#pragma once

// TUciEngineRunner: another engine in the computer's seat, a program that speaks UCI, run as a
// process. It hands the arbiter the engine's move for the position it searched, given a fixed
// time per move; it never waits for the engine, and an engine that fails to start, dies, hangs
// or answers nonsense is killed and reported through Failed.

#include "ChessBrd/arbiter/EngineRunner.h"
#include "ChessBrd/model/Ply.h"

#include <QObject>
#include <QString>
#include <optional>

class QProcess;
class QTimer;
class TChessGame;

class TUciEngineRunner : public QObject, public TEngineRunner {
public:
    // How long the engine may take beyond its time per move, or to answer a handshake.
    static constexpr int Margin = 3000;
    static constexpr int DefaultMoveTime = 1000;
    // The strength steps of the Level menu's five items, weakest first.
    static constexpr int StrengthSteps = 5;

    // Starts the program at once; the game is the arbiter's, read for the position to send.
    TUciEngineRunner(const QString& program, const TChessGame& game);
    ~TUciEngineRunner() override;

    // Called once, after the engine was killed, with what went wrong; never from inside a call
    // of the arbiter, so the runner may be replaced there.
    std::function<void(const QString& problem)> Failed;

    void SetMoveTime(int milliseconds) { MoveTime = milliseconds; }
    // 0 (weakest) to StrengthSteps - 1: the engine's UCI_Elo from its lowest to about 2800,
    // else its Skill Level; applied before the next search.
    void SetStrength(int step);
    // The UCI_Elo of a strength step for an engine whose lowest is 1320 (Stockfish's).
    static int EloOfStep(int step, int lowest = 1320);

    void StartTurn(const EngineTurn& turn) override;
    void LookAgain(const EngineTurn& turn) override;
    void Halt() override;
    bool Thinking() const override;
    void MoveNow() override;
    EngineProgress Progress() const override;

private:
    enum class TPhase { Handshake, Readying, Ready, Failed };
    struct TOption {
        bool Offered = false;
        int Min = 0;
        int Max = 0;
    };

    void Send(const QString& command);
    void ReadLines();
    void HandleLine(const QString& line);
    void ReadOption(const QString& line);
    void HandshakeDone();
    void ReadyDone();
    void SendStrength();
    void Search(const EngineTurn& turn);
    void StopSearch();
    void BestMove(const QString& word);
    void Fail(const QString& problem);

    QProcess* Process;
    QTimer* Deadline;
    const TChessGame& Game;
    TPhase Phase = TPhase::Handshake;
    TOption Elo;
    TOption Skill;
    int Strength = 2;
    bool StrengthSent = false;
    int MoveTime = DefaultMoveTime;
    std::optional<EngineTurn> Waiting;
    bool Searching = false;
    EnginePosition Searched;
    std::string SearchedFen;
    Ply LastPly = -1;
    // Answers still due to searches that were stopped and whose moves count no more.
    int StaleAnswers = 0;
    int DepthDone = 0;
};
