#include "ChessBrd/engine/UciSession.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A clock that moves on by 4 ms at every reading, so that the times the answers report are
// known.
TUciSession::Clock SteppingClock() {
    return [ticks = 0]() mutable {
        ticks += 4;
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ticks));
    };
}

// A session whose answers are collected; each line's search is waited for, so that its answers
// come before the next line's, unless it holds its move for "stop". The input ends after the
// last line.
class TUciTranscript {
public:
    explicit TUciTranscript(int maxDepth = 32) : Session(Collect(), maxDepth, 7, SteppingClock()) {}
    std::vector<std::string> Answers(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            Open = Session.HandleLine(line);
            Session.WaitForSearch();
        }
        return std::exchange(Lines, {});
    }
    std::vector<std::string> EndInput() {
        Session.EndInput();
        return std::exchange(Lines, {});
    }
    bool Open = true;

private:
    TUciSession::Output Collect() {
        return [this](const std::string& line) { Lines.push_back(line); };
    }
    // Before the session, which answers into it until it is gone.
    std::vector<std::string> Lines;
    TUciSession Session;
};

// An expected answer ending in '*' stands for every line that begins with the rest.
void ExpectAnswers(const std::vector<std::string>& answers,
                   const std::vector<std::string>& expected) {
    ASSERT_EQ(answers.size(), expected.size()) << ::testing::PrintToString(answers);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string& wanted = expected[i];
        if (!wanted.empty() && wanted.back() == '*')
            EXPECT_EQ(answers[i].substr(0, wanted.size() - 1), wanted.substr(0, wanted.size() - 1));
        else
            EXPECT_EQ(answers[i], wanted);
    }
}

struct UciCase {
    const char* Name;
    std::vector<std::string> Input;
    std::vector<std::string> Expected;
    int MaxDepth = 32;
};

TEST(UciSession, AnswersEachCommandAsTheProtocolAsks) {
    const UciCase cases[] = {
        {"handshake",
         {"uci", "isready"},
         {"id name Kortalo", "id author the Kortalo developers",
          "option name Level type spin default 5 min 0 max 5", "uciok", "readyok"}},
        {"a mate in one at every depth",
         {"position fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "go depth 2"},
         {"info depth 1 seldepth 1 score mate 1 nodes 21 nps 5250 time 4 pv d1d8",
          "info depth 2 seldepth 4 score mate 1 nodes 63 nps 7875 time 8 pv d1d8",
          "bestmove d1d8"}},
        {"mated",
         {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - -", "go depth 1"},
         {"info depth 1 seldepth 0 score mate 0 nodes 1 nps 250 time 4 pv", "bestmove 0000"}},
        {"moves after the start position",
         {"position startpos moves e2e4 e7e5 g1f3", "go depth 1"},
         {"info depth 1 seldepth 6 score cp 2 nodes 46 nps 11500 time 4 pv d7d5 f3e5 d5e4",
          "bestmove d7d5"}},
        // Without the moves that led here the lost side would not find the repetition.
        {"the moves are the game's history",
         {"position fen 3qk3/8/8/8/8/8/8/4K3 w - - moves e1f2 d8d7 f2e1 d7d8", "go depth 3"},
         {"info depth 1 seldepth 1 score cp 0 nodes 4 nps 1000 time 4 pv e1f2",
          "info depth 2 seldepth 2 score cp 0 nodes 10 nps 1250 time 8 pv e1f2",
          "info depth 3 seldepth 3 score cp 0 nodes 29 nps 2416 time 12 pv e1f2", "bestmove e1f2"}},
        {"a level is its depth",
         {"setoption name Level value 2", "go"},
         {"info depth 1 *", "info depth 2 *", "bestmove *"}},
        {"go depth overrides the level",
         {"setoption name level value 1", "go depth 2"},
         {"info depth 1 *", "info depth 2 *", "bestmove *"}},
        {"beginner", {"setoption name Level value 0", "go"}, {"info depth 1 pv *", "bestmove *"}},
        {"a clock long enough for the level",
         {"setoption name Level value 2", "go wtime 60000 btime 60000 winc 100 binc 100"},
         {"info depth 1 *", "info depth 2 *", "bestmove *"}},
        {"quit", {"quit"}, {}},
    };
    for (const UciCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TUciTranscript transcript;
        ExpectAnswers(transcript.Answers(test.Input), test.Expected);
        EXPECT_EQ(transcript.Open, std::string(test.Name) != "quit");
    }
}

// Every "go" ends in a "bestmove", whatever its words; the limits it knows bound the search,
// and under "infinite" and "ponder" the move waits for the command that asks for it.
TEST(UciSession, EveryGoEndsInABestMove) {
    const UciCase cases[] = {
        // Depth 2 takes 93 nodes, depth 3 more than a thousand.
        {"a node limit", {"go nodes 1000"}, {"info depth 1 *", "info depth 2 *", "bestmove d2d4"}},
        {"a node limit beside a depth",
         {"go depth 3 nodes 5000"},
         {"info depth 1 *", "info depth 2 *", "info depth 3 *", "bestmove d2d4"}},
        {"the moves to choose among",
         {"go searchmoves a2a3 h2h3 depth 2"},
         {"info depth 1 seldepth 1 score cp 1 nodes 3 nps 750 time 4 pv a2a3",
          "info depth 2 seldepth 2 score cp -27 nodes 29 nps 3625 time 8 pv a2a3 d7d5",
          "bestmove a2a3"}},
        {"a search move that is no move",
         {"go searchmoves e2e5 a2a3 depth 1"},
         {"info string error: go: searchmoves: illegal move: e2e5",
          "info depth 1 seldepth 1 score cp 1 nodes 2 nps 500 time 4 pv a2a3", "bestmove a2a3"}},
        {"a mate in two is three plies deep",
         {"setoption name Level value 1", "position fen k7/8/2K5/8/8/8/8/1R6 w - - 0 1",
          "go mate 2"},
         {"info depth 1 *", "info depth 2 *", "info depth 3 seldepth 6 score mate 2 *",
          "bestmove c6c7"}},
        {"words it does not know",
         {"setoption name Level value 1", "go sometime 5 depth 1 later"},
         {"info depth 1 *", "bestmove d2d4"}},
        {"pondering until the move is played",
         {"setoption name Level value 2", "go ponder wtime 1000 btime 1000", "isready",
          "ponderhit"},
         {"info depth 1 *", "info depth 2 *", "readyok", "bestmove d2d4"}},
        {"pondering on a move not played",
         {"setoption name Level value 0", "go ponder", "isready", "stop"},
         {"info depth 1 pv *", "readyok", "bestmove *"}},
        {"an endless search at a level",
         {"setoption name Level value 1", "go infinite", "isready", "stop"},
         {"info depth 1 *", "info depth 2 *", "readyok", "bestmove d2d4"},
         2},
        {"an endless search of the Beginner",
         {"setoption name Level value 0", "go infinite", "isready", "stop"},
         {"info depth 1 pv *", "readyok", "bestmove *"}},
        {"the input ends during an endless search",
         {"go infinite", "isready"},
         {"info depth 1 *", "info depth 2 *", "readyok", "bestmove d2d4"},
         2},
        {"the input ends while pondering",
         {"setoption name Level value 0", "go ponder", "isready"},
         {"info depth 1 pv *", "readyok", "bestmove *"}},
    };
    for (const UciCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TUciTranscript transcript(test.MaxDepth);
        std::vector<std::string> answers = transcript.Answers(test.Input);
        for (const std::string& line : transcript.EndInput())
            answers.push_back(line);
        ExpectAnswers(answers, test.Expected);
    }
}

// The Beginner looks at every move once; a node limit would leave it blind, so it has none.
TEST(UciSession, TheBeginnerTakesNoNodeLimit) {
    const std::vector<std::string> setUp = {"setoption name Level value 0",
                                            "position fen 4k3/8/8/3q4/8/2N5/8/4K3 w - - 0 1"};
    TUciTranscript unlimited;
    unlimited.Answers(setUp);
    TUciTranscript limited;
    limited.Answers(setUp);
    EXPECT_EQ(limited.Answers({"go nodes 1"}), unlimited.Answers({"go"}));
}

// A limit that cannot be read is reported and left out; the search still answers, in the
// position it was given.
TEST(UciSession, GoWithAnUnreadableLimitSaysSoAndAnswers) {
    for (const char* go : {"go depth", "go depth x", "go depth 0", "go wtime -5", "go movetime",
                           "go nodes many", "go mate 0", "go depth movetime 10"}) {
        TUciTranscript transcript;
        transcript.Answers({"setoption name Level value 1", "position startpos moves d2d4"});
        const std::vector<std::string> answers = transcript.Answers({go});
        ASSERT_GE(answers.size(), 2u) << go;
        EXPECT_EQ(answers.front().rfind("info string error: go: cannot read ", 0), 0u) << go;
        EXPECT_EQ(answers.back(), "bestmove d7d5") << go;
    }
}

// The game does not get into these positions, and neither does the session; it keeps the one it
// had, and says so when asked to search.
TEST(UciSession, RefusesPositionsNoGameCanReach) {
    const char* unreachable[] = {
        "8/8/8/4k3/8/8/8/8 w - - 0 1",     // no white king
        "4k3/8/8/8/8/8/8/2K1K3 w - - 0 1", // two white kings
        "4k3/8/8/8/8/8/4Q3/4K3 w - - 0 1", // Black in check, White to move
        "4k3/8/8/8/8/8/8/P3K3 w - - 0 1",  // a pawn on the first rank
        "P3k3/8/8/8/8/8/8/4K3 b - - 0 1",  // a pawn on the last rank
        "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e4 0 1", // the pawn's square, not e3
    };
    for (const char* fen : unreachable) {
        TUciTranscript transcript;
        transcript.Answers({"setoption name Level value 1", "position startpos moves d2d4"});
        const std::vector<std::string> refused =
            transcript.Answers({"position fen " + std::string(fen)});
        ASSERT_EQ(refused.size(), 1u) << fen;
        EXPECT_EQ(refused[0].rfind("info string error: not a position: ", 0), 0u) << refused[0];
        ExpectAnswers(transcript.Answers({"go"}),
                      {"info string error: go: the last position was refused; searching the one "
                       "before it",
                       "info depth 1 *", "bestmove d7d5"});
        ExpectAnswers(transcript.Answers({"position startpos", "go"}),
                      {"info depth 1 *", "bestmove d2d4"});
    }
}

// No byte of the input comes back raw: a control byte would end or hide an answer's line.
TEST(UciSession, EchoesTheInputInPrintableText) {
    TUciTranscript transcript;
    const std::vector<std::string> answers = transcript.Answers(
        {std::string("isready\0x", 9), "isready", "position startpos moves e2e4\x01\xff",
         "setoption name L\tevel\r value 1"});
    ExpectAnswers(answers, {"info string error: unknown command: isready\\x00x", "readyok",
                            "info string error: illegal move: e2e4\\x01\\xff",
                            "info string error: unknown option: l evel"});
}

// Nothing that the session cannot read ends it or changes its position.
TEST(UciSession, MalformedLinesGetAnErrorAndChangeNothing) {
    const char* malformed[] = {
        "position",
        "position fen 8/8/8 w",
        "position startpos moves e2e5",
        "position startpos e2e4",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 moves e7e5",
        "setoption",
        "setoption name Level value 6",
        "setoption name Level value",
        "setoption name Level value -1",
        "setoption name Hash value 16",
        "xyzzy",
    };
    for (const char* line : malformed) {
        TUciTranscript transcript;
        transcript.Answers({"position startpos moves d2d4"});
        const std::vector<std::string> answers = transcript.Answers({line});
        ASSERT_EQ(answers.size(), 1u) << line;
        EXPECT_EQ(answers[0].rfind("info string error: ", 0), 0u) << line << ": " << answers[0];
        EXPECT_EQ(transcript.Answers({"go depth 1"}).back(), "bestmove d7d5") << line;
    }
}

// An endless search under a time limit ends by itself; minutes of work if it did not.
TEST(UciSession, ATimeLimitEndsTheSearch) {
    TUciTranscript transcript;
    const std::vector<std::string> answers =
        transcript.Answers({"position startpos", "go infinite movetime 100"});
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back().rfind("bestmove ", 0), 0u);
    EXPECT_LT(answers.size(), 20u);
}

// Times beyond any game's, up to the largest number a line can hold, are still times.
TEST(UciSession, TimesOfAnyLengthAreAnswered) {
    for (const char* go : {"go depth 1 movetime 27555555555505",
                           "go depth 1 wtime 9223372036854775807 winc 9223372036854775807",
                           "go depth 1 btime 1 wtime 9223372036854775807 movestogo 1"}) {
        TUciTranscript transcript;
        const std::vector<std::string> answers = transcript.Answers({"position startpos", go});
        ASSERT_FALSE(answers.empty()) << go;
        EXPECT_EQ(answers.back().rfind("bestmove ", 0), 0u) << go;
    }
}

TEST(UciSession, StopEndsAnEndlessSearchWithAMove) {
    std::vector<std::string> lines;
    std::mutex linesMutex;
    TUciSession session(
        [&](const std::string& line) {
            std::lock_guard lock(linesMutex);
            lines.push_back(line);
        },
        32, 7);
    session.HandleLine("position startpos");
    session.HandleLine("go infinite");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    session.HandleLine("isready");
    session.HandleLine("stop");
    std::lock_guard lock(linesMutex);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "readyok"), lines.end());
    EXPECT_EQ(lines.back().rfind("bestmove ", 0), 0u);
    EXPECT_NE(lines.back(), "bestmove 0000");
}

} // namespace
