#include "ChessBrd/uci/UciEngineRunner.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"
#include "ChessBrd/uci/EngineLink.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <optional>

// Failures show the texts themselves.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using TKind = TUciStrength::TKind;

// An engine in the test's own process: it records what it is told and has answers due by the
// first word of each command, handed to the runner when the test lets it answer, as a process
// would answer later. Its clock runs out only when the test says so.
class TScriptedEngine : public TEngineLink {
public:
    std::map<QString, QStringList> Answers;
    QStringList Told;
    std::optional<int> Clock;
    bool Started = false;
    bool Ended = false;

    void Start() override { Started = true; }
    void Send(const QString& line) override {
        Told << line;
        Due << Answers[line.section(' ', 0, 0)];
    }
    void StartClock(int milliseconds) override { Clock = milliseconds; }
    void StopClock() override { Clock.reset(); }
    void End() override { Ended = true; }

    // The answers due, and those they bring on, in order.
    void Answer() {
        while (!Due.isEmpty() && !Ended)
            LineRead(Due.takeFirst() + '\n');
    }
    void Say(const QString& line) {
        Due << line;
        Answer();
    }
    void RunOutOfTime() {
        Clock.reset();
        TimedOut();
    }

private:
    QStringList Due;
};

const QStringList StockfishOptions{"id name Stockfish 15.1",
                                   "id author the Stockfish developers (see AUTHORS file)",
                                   "option name Threads type spin default 1 min 1 max 1024",
                                   "option name Skill Level type spin default 20 min 0 max 20",
                                   "option name UCI_LimitStrength type check default false",
                                   "option name UCI_Elo type spin default 1350 min 1350 max 2850"};

// A runner on a scripted engine that offers the options given and answers "go" as told, in a
// game of its own, with what it hands over recorded.
class UciEngineRunnerTest : public testing::Test {
protected:
    void Open(const QStringList& handshake, const QStringList& onGo = {}) {
        auto link = std::make_unique<TScriptedEngine>();
        Engine = link.get();
        Engine->Answers["uci"] = handshake + QStringList{"uciok"};
        Engine->Answers["isready"] = {"readyok"};
        Engine->Answers["go"] = onGo;
        Runner = std::make_unique<TUciEngineRunner>(std::move(link), Game);
        Runner->Failed = [this](const QString& problem) { Reports << problem; };
        Runner->Introduced = [this] { ++Introductions; };
        Runner->MoveFound = [this](EngineMove move, const EnginePosition&) {
            Found << QString::fromStdString(SquareName(Square(move.From + 1)) +
                                            SquareName(Square(move.To + 1)));
            return true;
        };
        Runner->TurnEnded = [this](bool goOn) { TurnsEnded += goOn; };
    }
    // Black, the computer, to move after 1.e4.
    void BlacksTurn() {
        ASSERT_TRUE(Game.MakeMove(E2, E4));
        Runner->StartTurn(Turn());
    }
    static EngineTurn Turn() { return {{}, true}; }
    QStringList ToldAfter(const QString& line) const {
        return Engine->Told.mid(Engine->Told.indexOf(line) + 1);
    }
    // What the runner reports is handed on from the event loop.
    void Settle() { QCoreApplication::processEvents(); }

    TChessGame Game;
    TScriptedEngine* Engine = nullptr;
    std::unique_ptr<TUciEngineRunner> Runner;
    QStringList Reports;
    QStringList Found;
    int TurnsEnded = 0;
    int Introductions = 0;
};

// ---- Handshake and options ----

struct TOptionsCase {
    const char* Name;
    QStringList Offered;
    // What each of the five steps sets, weakest first.
    std::vector<TUciStrength> Steps;
    // What the middle step, the default, sends before "isready".
    QStringList Sent;
};

void PrintTo(const TOptionsCase& given, std::ostream* out) {
    *out << given.Name;
}

class OptionsTest : public UciEngineRunnerTest, public testing::WithParamInterface<TOptionsCase> {};

// The engine is asked for its options, told the strength it offers for the step, and asked
// whether it is ready; only then is its strength known, and the window told so once.
TEST_P(OptionsTest, TheStrengthSentIsWhatTheEngineOffers) {
    const TOptionsCase& given = GetParam();
    Open(given.Offered);
    EXPECT_TRUE(Engine->Started);
    EXPECT_EQ(Engine->Told, QStringList{"uci"});
    EXPECT_EQ(Engine->Clock, TUciEngineRunner::Margin);
    EXPECT_EQ(Runner->StrengthOfStep(0), std::nullopt);
    Engine->Answer();
    EXPECT_EQ(Introductions, 1);
    EXPECT_EQ(Engine->Told, QStringList{"uci"} + given.Sent + QStringList{"isready"});
    EXPECT_FALSE(Engine->Clock);
    for (int step = 0; step < TUciEngineRunner::StrengthSteps; ++step)
        EXPECT_EQ(Runner->StrengthOfStep(step), given.Steps[std::size_t(step)]) << step;
}

const TUciStrength Full{};
constexpr TUciStrength Elo(int value) {
    return {TKind::Elo, value};
}
constexpr TUciStrength Skill(int value) {
    return {TKind::Skill, value};
}

INSTANTIATE_TEST_SUITE_P(
    ByEngine, OptionsTest,
    testing::Values(TOptionsCase{"Stockfish",
                                 StockfishOptions,
                                 {Elo(1350), Elo(1712), Elo(2075), Elo(2437), Elo(2800)},
                                 {"setoption name UCI_LimitStrength value true",
                                  "setoption name UCI_Elo value 2075"}},
                    TOptionsCase{"EloCappedBelowTheLadder",
                                 {"option name UCI_LimitStrength type check default false",
                                  "option name UCI_Elo type spin default 1000 min 1000 max 2000"},
                                 {Elo(1000), Elo(1450), Elo(1900), Elo(2000), Elo(2000)},
                                 {"setoption name UCI_LimitStrength value true",
                                  "setoption name UCI_Elo value 1900"}},
                    TOptionsCase{"SkillLevelOnly",
                                 {"option name Skill Level type spin default 20 min 0 max 20"},
                                 {Skill(0), Skill(5), Skill(10), Skill(15), Skill(20)},
                                 {"setoption name Skill Level value 10"}},
                    TOptionsCase{"SkillLevelBeyondTwenty",
                                 {"option name Skill Level type spin default 1 min 1 max 100"},
                                 {Skill(1), Skill(5), Skill(10), Skill(15), Skill(20)},
                                 {"setoption name Skill Level value 10"}},
                    TOptionsCase{"EloWithoutLimitStrength",
                                 {"option name UCI_Elo type spin default 1500 min 1000 max 3000"},
                                 {Full, Full, Full, Full, Full},
                                 {}},
                    TOptionsCase{"Neither",
                                 {"id name Toga II 1.4.1SE",
                                  "option name Hash type spin default 16 min 4 max 1024"},
                                 {Full, Full, Full, Full, Full},
                                 {}},
                    TOptionsCase{
                        "TabsBetweenTokens",
                        {"option\tname UCI_LimitStrength\ttype check default false",
                         "option  name\tUCI_Elo type\tspin default 1350 \tmin\t1350 max 2850 "},
                        {Elo(1350), Elo(1712), Elo(2075), Elo(2437), Elo(2800)},
                        {"setoption name UCI_LimitStrength value true",
                         "setoption name UCI_Elo value 2075"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UciEngineRunnerTest, TheEngineIsKnownByItsOwnName) {
    Open(StockfishOptions);
    EXPECT_EQ(Runner->EngineId(), "");
    Engine->Answer();
    EXPECT_EQ(Runner->EngineId(), "Stockfish 15.1");

    Open({"id\tname\tToga II  1.4.1SE"});
    Engine->Answer();
    EXPECT_EQ(Runner->EngineId(), "Toga II 1.4.1SE");
}

// A step set later is sent before the next search, and only then.
TEST_F(UciEngineRunnerTest, AStrengthChangedIsSentBeforeTheNextSearch) {
    Open(StockfishOptions);
    Engine->Answer();
    Runner->SetStrength(4);
    EXPECT_FALSE(Engine->Told.contains("setoption name UCI_Elo value 2800"));
    BlacksTurn();
    EXPECT_EQ(ToldAfter("ucinewgame").mid(0, 2),
              (QStringList{"setoption name UCI_LimitStrength value true",
                           "setoption name UCI_Elo value 2800"}));
}

// ---- Position, go and the answer ----

// A turn that comes during the handshake waits for it; the engine is given the game as a new
// one, its position and a time per move, and its move is handed over with the turn's end.
TEST_F(UciEngineRunnerTest, TheEngineSearchesThePositionAndItsMoveIsPlayed) {
    Open(StockfishOptions, {"info depth 1 score cp 20 pv e7e5", "info depth 7 pv e7e5 g1f3",
                            "info depth 9 nodes 900", "bestmove e7e5 ponder g1f3"});
    BlacksTurn();
    EXPECT_TRUE(Runner->Thinking());
    EXPECT_EQ(Engine->Told, QStringList{"uci"});
    Engine->Answer();
    EXPECT_EQ(
        ToldAfter("isready"),
        (QStringList{"ucinewgame",
                     "position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
                     "go movetime 1000"}));
    EXPECT_EQ(Found, QStringList{"e7e5"});
    EXPECT_EQ(TurnsEnded, 1);
    EXPECT_FALSE(Runner->Thinking());
    EXPECT_FALSE(Engine->Clock);
    EXPECT_EQ(Runner->Progress().DepthDone, 7);
}

// The next turn of the same game is no new game for the engine; a game taken back is.
TEST_F(UciEngineRunnerTest, OnlyAGameThatDidNotGoOnIsANewOne) {
    Open({});
    Engine->Answer();
    Runner->SetMoveTime(250);
    BlacksTurn();
    ASSERT_TRUE(Game.MakeMove(E7, E5));
    ASSERT_TRUE(Game.MakeMove(G1, F3));
    Runner->StartTurn(Turn());
    EXPECT_EQ(Engine->Told.count("ucinewgame"), 1);
    EXPECT_EQ(Engine->Told.count("go movetime 250"), 2);
    EXPECT_EQ(Engine->Clock, 250 + TUciEngineRunner::Margin);
    EXPECT_EQ(Engine->Told.filter("position").last(),
              "position fen rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2 moves "
              "g1f3");
    ASSERT_TRUE(Game.MoveBack());
    ASSERT_TRUE(Game.MoveBack());
    Runner->StartTurn(Turn());
    EXPECT_EQ(Engine->Told.count("ucinewgame"), 2);
}

// A halted search, or one the turn replaced, still answers; its move counts for nothing and
// the search that follows is answered as usual.
TEST_F(UciEngineRunnerTest, AStoppedSearchsLateAnswerIsLetGo) {
    Open({});
    Engine->Answer();
    BlacksTurn();
    Runner->Halt();
    EXPECT_EQ(Engine->Told.last(), "stop");
    EXPECT_FALSE(Runner->Thinking());
    EXPECT_FALSE(Engine->Clock);
    Runner->StartTurn(Turn());
    Runner->StartTurn(Turn());
    EXPECT_EQ(Engine->Told.count("stop"), 2);
    Engine->Say("bestmove e7e5");
    Engine->Say("bestmove d7d5");
    EXPECT_EQ(Found, QStringList{});
    EXPECT_TRUE(Runner->Thinking());
    Engine->Say("bestmove\tg8f6");
    EXPECT_EQ(Found, QStringList{"g8f6"});
    Settle();
    EXPECT_EQ(Reports, QStringList{});
}

// Move Now stops the search, whose answer is the move.
TEST_F(UciEngineRunnerTest, MoveNowStopsTheSearchAndPlaysItsAnswer) {
    Open({});
    Engine->Answer();
    BlacksTurn();
    Runner->MoveNow();
    EXPECT_EQ(Engine->Told.last(), "stop");
    EXPECT_TRUE(Runner->Thinking());
    Engine->Say("bestmove c7c5");
    EXPECT_EQ(Found, QStringList{"c7c5"});
}

// A search whose position the game has left is answered for nothing, without a failure.
TEST_F(UciEngineRunnerTest, AnAnswerForAPositionLeftIsIgnored) {
    Open({});
    Engine->Answer();
    BlacksTurn();
    ASSERT_TRUE(Game.MoveBack());
    Engine->Say("bestmove (none)");
    Settle();
    EXPECT_EQ(Found, QStringList{});
    EXPECT_EQ(Reports, QStringList{});
}

// ---- Failures ----

struct TFailureCase {
    const char* Name;
    // How the engine fails, once Black's turn has begun.
    std::function<void(TScriptedEngine&)> Fails;
    const char* Report;
};

void PrintTo(const TFailureCase& given, std::ostream* out) {
    *out << given.Name;
}

class FailureTest : public UciEngineRunnerTest, public testing::WithParamInterface<TFailureCase> {};

// However the engine fails, it is ended, nothing is played, no turn ends, and the failure is
// reported once, from the event loop, never from inside the call that found it.
TEST_P(FailureTest, TheEngineIsEndedAndTheFailureReportedOnce) {
    Open({});
    BlacksTurn();
    GetParam().Fails(*Engine);
    EXPECT_TRUE(Engine->Ended);
    EXPECT_FALSE(Runner->Thinking());
    EXPECT_EQ(Reports, QStringList{});
    Settle();
    EXPECT_EQ(Reports, QStringList{GetParam().Report});
    EXPECT_EQ(Found, QStringList{});
    EXPECT_EQ(TurnsEnded, 0);
    Runner->StartTurn(Turn());
    EXPECT_FALSE(Runner->Thinking());
}

// The engine, ready, answers "go" with the line given.
std::function<void(TScriptedEngine&)> Answers(const char* line) {
    return [line](TScriptedEngine& engine) {
        engine.Answers["go"] = {line};
        engine.Answer();
    };
}

INSTANTIATE_TEST_SUITE_P(
    EachFailure, FailureTest,
    testing::Values(
        TFailureCase{"NoHandshake", [](TScriptedEngine& engine) { engine.RunOutOfTime(); },
                     "it does not answer"},
        TFailureCase{"NeverReady",
                     [](TScriptedEngine& engine) {
                         engine.Answers["isready"] = {};
                         engine.Answer();
                         engine.RunOutOfTime();
                     },
                     "it does not answer"},
        TFailureCase{"NoMoveInTime",
                     [](TScriptedEngine& engine) {
                         engine.Answer();
                         engine.RunOutOfTime();
                     },
                     "it does not answer"},
        TFailureCase{"DoesNotStart",
                     [](TScriptedEngine& engine) { engine.Broke("it does not start"); },
                     "it does not start"},
        TFailureCase{"Stops",
                     [](TScriptedEngine& engine) {
                         engine.Answer();
                         engine.Broke("it stopped");
                     },
                     "it stopped"},
        TFailureCase{"NoneWhereMovesExist", Answers("bestmove (none)"),
                     "it gave no move (\"(none)\")"},
        TFailureCase{"NullMoveWhereMovesExist", Answers("bestmove 0000"),
                     "it gave no move (\"0000\")"},
        TFailureCase{"IllegalMove", Answers("bestmove e2e4"), "it played the illegal move e2e4"},
        TFailureCase{"Garbage", Answers("bestmove e7"), "it answered \"e7\""},
        TFailureCase{"BadPromotion", Answers("bestmove e7e8k"), "it answered \"e7e8k\""},
        TFailureCase{"NoWordAfterBestmove", Answers("bestmove"), "it answered \"\""}),
    [](const auto& info) { return std::string(info.param.Name); });

// The window, closing, ends the engine itself; nothing is reported after.
TEST_F(UciEngineRunnerTest, EndingTheEngineReportsNothing) {
    Open({});
    Engine->Answer();
    BlacksTurn();
    Runner->EndEngine();
    EXPECT_TRUE(Engine->Ended);
    EXPECT_FALSE(Runner->Thinking());
    Settle();
    EXPECT_EQ(Reports, QStringList{});
}

} // namespace
