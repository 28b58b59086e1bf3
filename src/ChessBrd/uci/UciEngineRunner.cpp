#include "ChessBrd/uci/UciEngineRunner.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"
#include "ChessBrd/uci/UciPosition.h"

#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int HighestElo = 2800;
constexpr int HighestSkill = 20;
// An engine told to quit has this long to go before it is killed.
constexpr int QuitTime = 200;

// A value of an option line ("option name UCI_Elo type spin default 1320 min 1320 max 3190").
int OptionValue(const QStringList& words, const char* key) {
    const qsizetype at = words.indexOf(key);
    return at >= 0 && at + 1 < words.size() ? words[at + 1].toInt() : 0;
}

QString OptionName(const QStringList& words) {
    const qsizetype name = words.indexOf("name");
    const qsizetype type = words.indexOf("type");
    return name >= 0 && type > name ? words.mid(name + 1, type - name - 1).join(' ') : QString();
}

} // namespace

TUciEngineRunner::TUciEngineRunner(const QString& program, const TChessGame& game)
    : Process(new QProcess(this)), Deadline(new QTimer(this)), Game(game) {
    Deadline->setSingleShot(true);
    connect(Deadline, &QTimer::timeout, this, [this] { Fail("it does not answer"); });
    connect(Process, &QProcess::readyReadStandardOutput, this, &TUciEngineRunner::ReadLines);
    connect(Process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        Fail(error == QProcess::FailedToStart ? "it does not start" : "it stopped");
    });
    connect(Process, &QProcess::finished, this, [this] { Fail("it stopped"); });
    Process->setStandardErrorFile(QProcess::nullDevice());
    Process->start(program, {});
    Send("uci");
    Deadline->start(Margin);
}

// The engine is asked to quit, and killed if it lingers; it reports nothing more.
TUciEngineRunner::~TUciEngineRunner() {
    Process->disconnect(this);
    Deadline->stop();
    if (Process->state() == QProcess::NotRunning)
        return;
    Send("quit");
    if (!Process->waitForFinished(QuitTime))
        Process->kill();
    Process->waitForFinished(QuitTime);
}

int TUciEngineRunner::EloOfStep(int step, int lowest) {
    return lowest +
           (HighestElo - lowest) * std::clamp(step, 0, StrengthSteps - 1) / (StrengthSteps - 1);
}

void TUciEngineRunner::SetStrength(int step) {
    Strength = std::clamp(step, 0, StrengthSteps - 1);
    StrengthSent = false;
}

void TUciEngineRunner::Send(const QString& command) {
    if (Phase != TPhase::Failed)
        Process->write((command + '\n').toUtf8());
}

void TUciEngineRunner::ReadLines() {
    while (Phase != TPhase::Failed && Process->canReadLine())
        HandleLine(QString::fromUtf8(Process->readLine()).trimmed());
}

void TUciEngineRunner::HandleLine(const QString& line) {
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString& word = words.front();
    if (Phase == TPhase::Handshake && word == "option")
        ReadOption(line);
    else if (Phase == TPhase::Handshake && word == "uciok")
        HandshakeDone();
    else if (Phase == TPhase::Readying && word == "readyok")
        ReadyDone();
    else if (Phase == TPhase::Ready && word == "bestmove")
        BestMove(words.size() > 1 ? words[1] : QString());
    else if (Phase == TPhase::Ready && word == "info" && words.contains("pv") && Searching)
        DepthDone = std::max(DepthDone, OptionValue(words, "depth"));
}

void TUciEngineRunner::ReadOption(const QString& line) {
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    const QString name = OptionName(words);
    TOption* option = name == "UCI_Elo" ? &Elo : name == "Skill Level" ? &Skill : nullptr;
    if (option)
        *option = {true, OptionValue(words, "min"), OptionValue(words, "max")};
}

void TUciEngineRunner::HandshakeDone() {
    Phase = TPhase::Readying;
    SendStrength();
    Send("isready");
    Deadline->start(Margin);
}

void TUciEngineRunner::ReadyDone() {
    Phase = TPhase::Ready;
    Deadline->stop();
    if (Waiting)
        Search(*std::exchange(Waiting, std::nullopt));
}

// An engine that offers neither option plays at its full strength.
void TUciEngineRunner::SendStrength() {
    StrengthSent = true;
    if (Elo.Offered) {
        const int elo = std::min(EloOfStep(Strength, Elo.Min), Elo.Max);
        Send("setoption name UCI_LimitStrength value true");
        Send(QString("setoption name UCI_Elo value %1").arg(elo));
    } else if (Skill.Offered) {
        const int highest = std::min(Skill.Max, HighestSkill);
        Send(QString("setoption name Skill Level value %1")
                 .arg(Skill.Min + (highest - Skill.Min) * Strength / (StrengthSteps - 1)));
    }
}

void TUciEngineRunner::StartTurn(const EngineTurn& turn) {
    Waiting.reset();
    StopSearch();
    if (!turn.ComputerToMove || Phase == TPhase::Failed)
        return;
    if (Phase == TPhase::Ready)
        Search(turn);
    else
        Waiting = turn;
}

// A game that did not go on from the last search is a new one for the engine.
void TUciEngineRunner::Search(const EngineTurn& turn) {
    const Ply ply = PlyOf(Game.CurrentMove(), Game.WhiteToMove());
    if (ply <= LastPly || LastPly < 0)
        Send("ucinewgame");
    LastPly = ply;
    if (!StrengthSent)
        SendStrength();
    Searched = turn.Position;
    SearchedFen = FenOfGame(Game);
    Send(QString::fromStdString(UciPositionCommand(Game)));
    Send(QString("go movetime %1").arg(MoveTime));
    Searching = true;
    DepthDone = 0;
    Deadline->start(MoveTime + Margin);
}

// The stopped search still answers, and its answer is let go by.
void TUciEngineRunner::StopSearch() {
    if (!Searching)
        return;
    Send("stop");
    ++StaleAnswers;
    Searching = false;
    Deadline->stop();
}

void TUciEngineRunner::LookAgain(const EngineTurn& turn) {
    if (Searching && !(turn.Position == Searched))
        StartTurn(turn);
}

void TUciEngineRunner::Halt() {
    Waiting.reset();
    StopSearch();
}

bool TUciEngineRunner::Thinking() const {
    return Searching || Waiting.has_value();
}

// Told to stop, a UCI engine answers at once with the best move it has.
void TUciEngineRunner::MoveNow() {
    if (Searching)
        Send("stop");
}

// The engine searches for a time, not to a depth: the depth it has finished is all there is.
EngineProgress TUciEngineRunner::Progress() const {
    return {DepthDone, DepthDone};
}

// "(none)" or "0000": the engine has no move, and the turn ends without one.
void TUciEngineRunner::BestMove(const QString& word) {
    if (StaleAnswers > 0) {
        --StaleAnswers;
        return;
    }
    if (!Searching)
        return;
    Searching = false;
    Deadline->stop();
    if (word == "(none)" || word == "0000")
        return;
    const std::string text = word.toStdString();
    const Square from = SquareFromName(text.substr(0, 2));
    const Square to = text.size() >= 4 ? SquareFromName(text.substr(2, 2)) : None;
    const char* promotion = text.size() == 5 ? std::strchr(" nbrq", text[4]) : nullptr;
    if (from == None || to == None || (text.size() != 4 && (!promotion || text[4] == ' ')))
        return Fail(QString("it answered \"%1\"").arg(word));
    if (FenOfGame(Game) != SearchedFen)
        return;
    if (!Game.IsLegalMove(from, to))
        return Fail(QString("it played the illegal move %1").arg(word));
    const EngineMove move{std::uint8_t(from - 1), std::uint8_t(to - 1),
                          std::uint8_t(promotion ? promotion - " nbrq" : 0),
                          std::uint8_t(promotion ? mfPromotion : 0)};
    if (MoveFound)
        MoveFound(move, Searched);
    if (TurnEnded)
        TurnEnded(true);
}

// Reported from the event loop, so that the runner may be replaced in the report: the report is
// a copy, which outlives the runner.
void TUciEngineRunner::Fail(const QString& problem) {
    if (Phase == TPhase::Failed)
        return;
    Phase = TPhase::Failed;
    Searching = false;
    Waiting.reset();
    Deadline->stop();
    Process->disconnect(this);
    Process->kill();
    QTimer::singleShot(0, this, [this, problem] {
        if (const auto report = Failed)
            report(problem);
    });
}
