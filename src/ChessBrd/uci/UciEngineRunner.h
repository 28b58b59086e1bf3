#pragma once

// TUciEngineRunner: another engine in the computer's seat, a program that speaks UCI. It hands
// the arbiter the engine's move for the position it searched, given a fixed time per move; it
// never waits for the engine, and an engine that fails to start, dies, hangs, answers nonsense
// or no move is ended and reported through Failed.

#include "ChessBrd/arbiter/EngineRunner.h"
#include "ChessBrd/model/Ply.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TChessGame;
class TEngineLink;

// What a strength step sets in the engine: its UCI_Elo, its Skill Level, or nothing, which
// leaves it at its full strength.
struct TUciStrength {
    enum class TKind { Full, Elo, Skill };
    TKind Kind = TKind::Full;
    int Value = 0;
    bool operator==(const TUciStrength&) const = default;
};

class TUciEngineRunner : public QObject, public TEngineRunner {
public:
    // How long the engine may take beyond its time per move, or to answer a handshake.
    static constexpr int Margin = 3000;
    static constexpr int DefaultMoveTime = 1000;
    // The strength steps of the Level menu's five items, weakest first.
    static constexpr int StrengthSteps = 5;

    // Starts the program, in a process group of its own, at once; the game is the arbiter's,
    // read for the position to send.
    TUciEngineRunner(const QString& program, const QStringList& arguments, const TChessGame& game);
    TUciEngineRunner(std::unique_ptr<TEngineLink> link, const TChessGame& game);
    ~TUciEngineRunner() override;

    // Called once, after the engine was ended, with what went wrong; never from inside a call
    // of the arbiter, so the runner may be replaced there.
    std::function<void(const QString& problem)> Failed;
    // Called once the handshake is over, when the engine's name and options are known.
    std::function<void()> Introduced;

    // The engine's own name, as its "id name" gave it; empty until then.
    const QString& EngineId() const { return Id; }
    void SetMoveTime(int milliseconds) { MoveTime = milliseconds; }
    // 0 (weakest) to StrengthSteps - 1: the engine's UCI_Elo from its lowest to about 2800,
    // else its Skill Level; applied before the next search.
    void SetStrength(int step);
    // What a step sends the engine, as far as the options it offers allow; nothing until the
    // handshake has told them.
    std::optional<TUciStrength> StrengthOfStep(int step) const;
    // The UCI_Elo of a strength step for an engine whose lowest is the one given.
    static int EloOfStep(int step, int lowest);
    // Ends the engine now, as the program is about to end without tearing anything down.
    void EndEngine();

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
    void HandleLine(const QString& line);
    void ReadId(const QStringList& words);
    void ReadOption(const QStringList& words);
    void HandshakeDone();
    void ReadyDone();
    void SendStrength();
    void Search(const EngineTurn& turn);
    void StopSearch();
    void BestMove(const QString& word);
    void Fail(const QString& problem);

    std::unique_ptr<TEngineLink> Link;
    const TChessGame& Game;
    TPhase Phase = TPhase::Handshake;
    QString Id;
    TOption Elo;
    TOption LimitStrength;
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
