#include "ChessBrd/engine/UciSession.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A session whose answers are collected; each line's search is waited for, so that its answers
// come before the next line's.
class TUciTranscript {
public:
    std::vector<std::string> Answers(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            Open = Session.HandleLine(line);
            Session.WaitForSearch();
        }
        return std::exchange(Lines, {});
    }
    bool Open = true;
    TUciSession Session{[this](const std::string& line) { Lines.push_back(line); }, 32, 7};

private:
    std::vector<std::string> Lines;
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
};

TEST(UciSession, AnswersEachCommandAsTheProtocolAsks) {
    const UciCase cases[] = {
        {"handshake",
         {"uci", "isready"},
         {"id name Kortalo", "id author the Kortalo developers",
          "option name Level type spin default 5 min 0 max 5", "uciok", "readyok"}},
        {"a mate in one at every depth",
         {"position fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "go depth 2"},
         {"info depth 1 score mate 1 nodes 21 pv d1d8",
          "info depth 2 score mate 1 nodes 63 pv d1d8", "bestmove d1d8"}},
        {"mated",
         {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - -", "go depth 1"},
         {"info depth 1 score mate 0 nodes 1 pv", "bestmove 0000"}},
        {"moves after the start position",
         {"position startpos moves e2e4 e7e5 g1f3", "go depth 1"},
         {"info depth 1 score cp 2 nodes 46 pv d7d5 f3e5 d5e4", "bestmove d7d5"}},
        // Without the moves that led here the lost side would not find the repetition.
        {"the moves are the game's history",
         {"position fen 3qk3/8/8/8/8/8/8/4K3 w - - moves e1f2 d8d7 f2e1 d7d8", "go depth 3"},
         {"info depth 1 score cp 0 nodes 4 pv e1f2", "info depth 2 score cp 0 nodes 10 pv e1f2",
          "info depth 3 score cp 0 nodes 29 pv e1f2", "bestmove e1f2"}},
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

// Nothing that the session cannot read ends it or changes its position.
TEST(UciSession, MalformedLinesGetAnErrorAndChangeNothing) {
    const char* malformed[] = {
        "position",
        "position fen 8/8/8 w",
        "position startpos moves e2e5",
        "position startpos e2e4",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 moves e7e5",
        "go depth",
        "go depth x",
        "go depth 0",
        "go wtime -5",
        "go movetime",
        "go sometime 5",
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
