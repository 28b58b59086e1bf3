/*
 * Plays a computer side of the game through a UCI engine, driven by the callbacks of its Link.
 * Phase goes from Handshake through Readying to Ready, or to Failed, which is final. A turn that
 * arrives before Ready is held in Waiting; otherwise Search sends the position and starts the
 * clock. BestMove checks the answer against the game before reporting it through MoveFound and
 * TurnEnded. StaleAnswers counts the stopped searches whose answers are still to come, so that
 * they are not taken for the current one.
 */
#include "ChessBrd/uci/UciEngineRunner.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"
#include "ChessBrd/uci/EngineProcess.h"
#include "ChessBrd/uci/UciPosition.h"

#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The Elo of the top step, before the engine's own limits are applied.
constexpr int HighestElo = 2800;
constexpr int HighestSkill = 20;

// UCI allows any white space between tokens.
QStringList Words(const QString& line) {
    static const QRegularExpression space("\\s+");
    return line.split(space, Qt::SkipEmptyParts);
}

// A value of an option line ("option name UCI_Elo type spin default 1320 min 1320 max 3190").
int OptionValue(const QStringList& words, const char* key) {
    const qsizetype at = words.indexOf(key);
    // A key that is missing, stands last or has no number after it gives 0.
    return at >= 0 && at + 1 < words.size() ? words[at + 1].toInt() : 0;
}

// An option's name may hold spaces, so it is all the words between "name" and "type": "option name
// Skill Level type spin" gives "Skill Level".
QString OptionName(const QStringList& words) {
    const qsizetype name = words.indexOf("name");
    const qsizetype type = words.indexOf("type");
    return name >= 0 && type > name ? words.mid(name + 1, type - name - 1).join(' ') : QString();
}

} // namespace

TUciEngineRunner::TUciEngineRunner(const QString& program, const QStringList& arguments,
                                   const TChessGame& game)
    : TUciEngineRunner(std::make_unique<TEngineProcess>(program, arguments), game) {}

TUciEngineRunner::TUciEngineRunner(std::unique_ptr<TEngineLink> link, const TChessGame& game)
    : Link(std::move(link)), Game(game) {
    // The callbacks are in place before Start, as the link requires; they capture this, so the
    // engine must be ended before the runner goes.
    Link->LineRead = [this](const QString& line) { HandleLine(line); };
    Link->Broke = [this](const QString& problem) { Fail(problem); };
    Link->TimedOut = [this] { Fail("it does not answer"); };
    Link->Start();
    Send("uci");
    Link->StartClock(Margin);
}

// The engine is asked to quit, and ended with all it started if it lingers; it reports
// nothing more.
TUciEngineRunner::~TUciEngineRunner() {
    EndEngine();
}

void TUciEngineRunner::EndEngine() {
    // Failed silences both directions: Send drops commands and HandleLine ignores whatever still
    // arrives.
    Phase = TPhase::Failed;
    Searching = false;
    Waiting.reset();
    Link->End();
}

// Steps are spread evenly from lowest to HighestElo, rounded down: from 1320 the whole scale spans
// 1480 points. Multiplying before dividing keeps the steps in between from collapsing to zero.
int TUciEngineRunner::EloOfStep(int step, int lowest) {
    return lowest +
           (HighestElo - lowest) * std::clamp(step, 0, StrengthSteps - 1) / (StrengthSteps - 1);
}

void TUciEngineRunner::SetStrength(int step) {
    // Nothing is sent yet: the engine gets it at the end of the handshake or just before the next
    // search, not in the middle of one.
    Strength = std::clamp(step, 0, StrengthSteps - 1);
    StrengthSent = false;
}

// An engine that offers neither option plays at its full strength.
std::optional<TUciStrength> TUciEngineRunner::StrengthOfStep(int step) const {
    // Which options the engine offers is not settled until "uciok".
    if (Phase == TPhase::Handshake)
        return std::nullopt;
    step = std::clamp(step, 0, StrengthSteps - 1);
    // Both options are needed, as SendStrength sets the two together; an engine with a lower
    // maximum than the step asks for gets its maximum.
    if (Elo.Offered && LimitStrength.Offered)
        return TUciStrength{TUciStrength::TKind::Elo,
                            std::clamp(EloOfStep(step, Elo.Min), Elo.Min, Elo.Max)};
    if (Skill.Offered) {
        // The scale's top is fitted to the engine's range, so a maximum of 10 makes the last step
        // 10.
        const int highest = std::clamp(HighestSkill, Skill.Min, Skill.Max);
        return TUciStrength{TUciStrength::TKind::Skill,
                            Skill.Min + (highest - Skill.Min) * step / (StrengthSteps - 1)};
    }
    return TUciStrength{};
}

void TUciEngineRunner::Send(const QString& command) {
    if (Phase != TPhase::Failed)
        Link->Send(command);
}

void TUciEngineRunner::HandleLine(const QString& line) {
    const QStringList words = Words(line);
    if (words.isEmpty() || Phase == TPhase::Failed)
        return;
    const QString& word = words.front();
    // Each answer counts only in its own phase, so a repeated "uciok" or a late "option" has no
    // effect.
    if (Phase == TPhase::Handshake && word == "id")
        ReadId(words);
    else if (Phase == TPhase::Handshake && word == "option")
        ReadOption(words);
    else if (Phase == TPhase::Handshake && word == "uciok")
        HandshakeDone();
    else if (Phase == TPhase::Readying && word == "readyok")
        ReadyDone();
    else if (Phase == TPhase::Ready && word == "bestmove")
        BestMove(words.value(1));
    else if (Phase == TPhase::Ready && word == "info" && words.contains("pv") && Searching)
        DepthDone = std::max(DepthDone, OptionValue(words, "depth"));
}

void TUciEngineRunner::ReadId(const QStringList& words) {
    if (words.value(1) == "name")
        Id = words.mid(2).join(' ');
}

void TUciEngineRunner::ReadOption(const QStringList& words) {
    const QString name = OptionName(words);
    // Options not used for strength are passed over.
    TOption* option = name == "UCI_Elo"             ? &Elo
                      : name == "UCI_LimitStrength" ? &LimitStrength
                      : name == "Skill Level"       ? &Skill
                                                    : nullptr;
    if (option)
        *option = {true, OptionValue(words, "min"), OptionValue(words, "max")};
}

void TUciEngineRunner::HandshakeDone() {
    // The phase has to change before SendStrength: during Handshake StrengthOfStep gives nothing,
    // yet the strength would be marked as sent.
    Phase = TPhase::Readying;
    SendStrength();
    Send("isready");
    // Restarting the clock gives "readyok" a full Margin of its own.
    Link->StartClock(Margin);
    if (Introduced)
        Introduced();
}

void TUciEngineRunner::ReadyDone() {
    Phase = TPhase::Ready;
    Link->StopClock();
    // Waiting is emptied as the turn is taken, so it is searched only once.
    if (Waiting)
        Search(*std::exchange(Waiting, std::nullopt));
}

void TUciEngineRunner::SendStrength() {
    StrengthSent = true;
    const std::optional<TUciStrength> strength = StrengthOfStep(Strength);
    if (!strength)
        return;
    if (strength->Kind == TUciStrength::TKind::Elo) {
        Send("setoption name UCI_LimitStrength value true");
        Send(QString("setoption name UCI_Elo value %1").arg(strength->Value));
    } else if (strength->Kind == TUciStrength::TKind::Skill) {
        Send(QString("setoption name Skill Level value %1").arg(strength->Value));
    }
}

// A new turn replaces both a waiting one and a running search, even when it is not the computer's,
// in which case nothing new begins.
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
    // After a search at ply 6, one at ply 8 goes on with the same game, while one at ply 6 or
    // lower, as after moves taken back, starts a new one.
    if (ply <= LastPly || LastPly < 0)
        Send("ucinewgame");
    LastPly = ply;
    // A strength changed since the last search is sent here, ahead of the position and "go".
    if (!StrengthSent)
        SendStrength();
    // The position goes back with the move found, while the FEN lets BestMove see whether the game
    // has changed meanwhile.
    Searched = turn.Position;
    SearchedFen = FenOfGame(Game);
    Send(QString::fromStdString(UciPositionCommand(Game)));
    Send(QString("go movetime %1").arg(MoveTime));
    Searching = true;
    DepthDone = 0;
    // The engine may use its whole move time and still has Margin to answer.
    Link->StartClock(MoveTime + Margin);
}

// The stopped search still answers, and its answer is let go by.
void TUciEngineRunner::StopSearch() {
    if (!Searching)
        return;
    Send("stop");
    // Two searches stopped in quick succession leave two answers to let go by, hence a count and
    // not a flag.
    ++StaleAnswers;
    Searching = false;
    Link->StopClock();
}

// A search already running for the same position goes on undisturbed.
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
    // Unlike in StopSearch, Searching and the clock stay on, so the answer is played as the move
    // and its absence is still noticed.
    if (Searching)
        Send("stop");
}

// The engine searches for a time, not to a depth: the depth it has finished is all there is.
EngineProgress TUciEngineRunner::Progress() const {
    return {DepthDone, DepthDone};
}

// "(none)" or "0000" says the engine has no move; where the game has one, that is a failure.
void TUciEngineRunner::BestMove(const QString& word) {
    // Answers come in the order of the searches, so the stale ones are used up before the current
    // one.
    if (StaleAnswers > 0) {
        --StaleAnswers;
        return;
    }
    if (!Searching)
        return;
    // Cleared before any report, so that a turn started from within a callback does not stop a
    // search that has already answered.
    Searching = false;
    Link->StopClock();
    // A changed game makes the move useless, but an answer that is no move at all still counts as
    // a failure below.
    const bool searchedPositionShown = FenOfGame(Game) == SearchedFen;
    if (word == "(none)" || word == "0000") {
        if (searchedPositionShown && Game.HasLegalMove())
            Fail(QString("it gave no move (\"%1\")").arg(word));
        return;
    }
    const std::string text = word.toStdString();
    const Square from = SquareFromName(text.substr(0, 2));
    const Square to = text.size() >= 4 ? SquareFromName(text.substr(2, 2)) : None;
    // The place in " nbrq" is the promotion's code: n 1, b 2, r 3, q 4. The space only fills place
    // 0 and is refused as a letter below.
    const char* promotion = text.size() == 5 ? std::strchr(" nbrq", text[4]) : nullptr;
    // Four characters make a plain move such as "e2e4", five a promotion such as "e7e8q"; other
    // lengths are refused.
    if (from == None || to == None || (text.size() != 4 && (!promotion || text[4] == ' ')))
        return Fail(QString("it answered \"%1\"").arg(word));
    if (!searchedPositionShown)
        return;
    if (!Game.IsLegalMove(from, to))
        return Fail(QString("it played the illegal move %1").arg(word));
    // EngineMove numbers its squares one lower than Square does.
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
    // Only the first problem is reported; those that follow from it are dropped.
    if (Phase == TPhase::Failed)
        return;
    // The engine is ended at once, though the report comes later, so no further line or timeout
    // arrives in between.
    EndEngine();
    // Destroying the runner before the timer fires drops the report, as this is the timer's
    // context.
    QTimer::singleShot(0, this, [this, problem] {
        if (const auto report = Failed)
            report(problem);
    });
}
