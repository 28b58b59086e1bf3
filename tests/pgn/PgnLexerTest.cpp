/*
 * Hands short PGN texts to SplitPgnGames and checks the games it returns: tags, main-line moves,
 * comments, NAGs, results, line numbers and byte ranges. A problem in a text is expected as an
 * Error in the game where it occurs, with reading taken up again at a later tag line. Small
 * helpers turn games into lists of strings, so that a whole game or file is compared in one step.
 * The tests share no state, and each checks the number of games or moves before it indexes them.
 */
#include "ChessBrd/pgn/PgnLexer.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> SanOf(const PgnGameText& game) {
    std::vector<std::string> sans;
    for (const PgnMoveToken& move : game.Moves)
        sans.push_back(move.San);
    return sans;
}

// Each line holds something that must not become a move: the escaped line, the comment over two
// lines, the nested variation, and "3. Bc4" after the semicolon. 2.Nf3 is read without a space
// after its number, and a6!? loses its suffix.
TEST(PgnLexer, KeepsTagsAndTheMainLineOnly) {
    const char* text =
        "% an escaped line\n"
        "[Event \"Casual \\\"game\\\"\"]\n"
        "[White \"Ann\"]\n"
        "\n"
        "1. e4 {a comment\n spanning lines} e5 $1 2.Nf3 (2. f4 exf4 (2... d5)) 2...\n"
        "Nc6 ; the rest of this line is a comment: 3. Bc4\n"
        "3. Bb5 a6!? 4. Ba4 1-0\n";
    const std::vector<PgnGameText> games = SplitPgnGames(text);
    ASSERT_EQ(games.size(), 1u);
    const PgnGameText& game = games[0];
    EXPECT_FALSE(game.Error);
    EXPECT_EQ(game.Tag("Event"), "Casual \"game\"");
    EXPECT_EQ(game.Tag("White"), "Ann");
    // A tag that is not there reads as an empty string.
    EXPECT_EQ(game.Tag("Black"), "");
    EXPECT_EQ(SanOf(game),
              (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4"}));
    EXPECT_EQ(game.Result, "1-0");
    EXPECT_EQ(game.Moves[2].Line, 6);
    EXPECT_EQ(game.Moves[4].Line, 8);
}

// A comment or NAG belongs to the last main-line move before it, even with a variation in between,
// so {after the variation} goes to e4. Those inside variations are dropped.
TEST(PgnLexer, KeepsTheMainLinesCommentsAndNagsAtTheirMoves) {
    const char* text = "[Event \"a\"]\n"
                       "{before the first move} $7\n"
                       "1. e4 $1 {a comment\n  over \t two lines} (1. d4 {dropped} $2 (1. c4 "
                       "{dropped too} !!)) {after the variation} $256\n"
                       "1... e5?! ; to the line's end\n"
                       "2. Nf3 !? {} $0 $255 2... Nc6!!! { [%clk 0:02:59] } *\n";
    const std::vector<PgnGameText> games = SplitPgnGames(text);
    ASSERT_EQ(games.size(), 1u);
    const PgnGameText& game = games[0];
    ASSERT_FALSE(game.Error) << game.Error->Message;
    EXPECT_EQ(game.Comments, std::vector<std::string>{"before the first move"});
    // "!!!" stands for no NAG.
    ASSERT_EQ(SanOf(game), (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6"}));
    // One row for each ply. $7 comes before any move and is not given to e4. Suffixes become
    // numbers, ?! being 6 and !? being 5, also when a space precedes them. $0 and $256 are left
    // out while 255 stays, and an empty {} adds no comment. White space within a comment, line
    // ends included, shrinks to one space.
    const struct {
        std::vector<int> Nags;
        std::vector<std::string> Comments;
    } expected[] = {
        {{1}, {"a comment over two lines", "after the variation"}},
        {{6}, {"to the line's end"}},
        {{5, 255}, {}},
        {{}, {"[%clk 0:02:59]"}},
    };
    for (std::size_t ply = 0; ply < game.Moves.size(); ++ply) {
        EXPECT_EQ(game.Moves[ply].Nags, expected[ply].Nags) << game.Moves[ply].San;
        EXPECT_EQ(game.Moves[ply].Comments, expected[ply].Comments) << game.Moves[ply].San;
    }
}

// Replacing one game of a file replaces these bytes and no others.
TEST(PgnLexer, EachGameKnowsItsBytesInTheText) {
    // The texts between the games are the point here: the byte-order mark, the blank lines, the
    // escaped line and {between games} belong to no game.
    const std::string text = "\xEF\xBB\xBF[Event \"a\"]\r\n\r\n1. e4 e5 1-0\r\n\r\n"
                             "% escaped\n{between games}\n"
                             "[Event \"b\"]\n1. d4 {c} *\n\n"
                             "1. c4 (1. g3) {d}\n\n"
                             "[Event \"broken\"]\n1. e4 $x e5\n\n[Event \"e\"]\n1. b3 *";
    // A game runs from its first tag or move to its last token, and {d} still counts as part of
    // the third. The broken game is the exception: it reaches to the next tag line and so includes
    // the blank line before it.
    const std::vector<std::string> expected = {
        "[Event \"a\"]\r\n\r\n1. e4 e5 1-0",   "[Event \"b\"]\n1. d4 {c} *", "1. c4 (1. g3) {d}",
        "[Event \"broken\"]\n1. e4 $x e5\n\n", "[Event \"e\"]\n1. b3 *",
    };
    std::vector<std::string> found;
    for (const PgnGameText& game : SplitPgnGames(text))
        found.push_back(text.substr(game.Begin, game.End - game.Begin));
    EXPECT_EQ(found, expected);
}

TEST(PgnLexer, SplitsSeveralGames) {
    const char* text = "[Event \"one\"]\n\n1. d4 d5 1/2-1/2\n\n"
                       "[Event \"two\"]\n\n1. c4 *\n\n"
                       "1. g3 0-1\n";
    const std::vector<PgnGameText> games = SplitPgnGames(text);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].Tag("Event"), "one");
    EXPECT_EQ(SanOf(games[0]), (std::vector<std::string>{"d4", "d5"}));
    EXPECT_EQ(games[0].Result, "1/2-1/2");
    EXPECT_EQ(games[1].Tag("Event"), "two");
    EXPECT_EQ(games[1].FirstLine, 5);
    EXPECT_EQ(games[1].Result, "*");
    EXPECT_EQ(SanOf(games[2]), (std::vector<std::string>{"g3"}));
    EXPECT_EQ(games[2].Result, "0-1");
}

TEST(PgnLexer, AGameWithoutResultEndsAtTheNextTags) {
    const std::vector<PgnGameText> games =
        SplitPgnGames("[Event \"a\"]\n1. e4 e5\n[Event \"b\"]\n1. d4\n");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(SanOf(games[0]), (std::vector<std::string>{"e4", "e5"}));
    // A missing result stays empty and is not turned into *, so the two cases can be told apart.
    EXPECT_EQ(games[0].Result, "");
    EXPECT_EQ(SanOf(games[1]), (std::vector<std::string>{"d4"}));
}

TEST(PgnLexer, ReadsEveryTagNameAPgnSymbolMakes) {
    // Besides letters and digits a name may hold _ + # = : and -, and it may begin with a digit or
    // an underscore.
    for (const char* name : {"X-GNOME-BlackAI", "A_b+c#d=e:f-g", "9th_round", "_Private"}) {
        const std::vector<PgnGameText> games =
            SplitPgnGames(std::string("[") + name + " \"v\"]\n1. e4 *\n");
        ASSERT_EQ(games.size(), 1u) << name;
        EXPECT_FALSE(games[0].Error) << name;
        EXPECT_EQ(games[0].Tag(name), "v") << name;
    }
    // A hyphen is refused only at the front, a slash and an exclamation mark also further on. The
    // text still gives one game, which carries the error.
    for (const char* text : {"[-Name \"v\"]", "[Na/me \"v\"]", "[Na!me \"v\"]"}) {
        const std::vector<PgnGameText> games = SplitPgnGames(text);
        ASSERT_EQ(games.size(), 1u) << text;
        EXPECT_TRUE(games[0].Error) << text;
    }
}

// Line counts from one within Text, and Message is compared whole, so a change of wording in the
// lexer has to be made here too.
struct BrokenText {
    const char* Text;
    int Line;
    const char* Message;
};

TEST(PgnLexer, NamesTheLineOfEachProblemAndReadsTheNextGame) {
    const BrokenText cases[] = {
        {"[Event \"x\"]\n1. e4 {never closed\n e5\n", 2, "a comment { is not closed"},
        {"[Event \"x\n", 1, "a tag's value is not closed"},
        {"[Event x]\n", 1, "a tag pair needs a name and a quoted value"},
        {"[Event \"x\"\n", 1, "a tag pair is not closed with ]"},
        {"1. e4 e5)\n", 1, "a variation closed with ) that was never opened"},
        {"1. e4 $x\n", 1, "a $ without a number"},
        {"1. e4\n2. \x01\x02 e5\n", 2, "unexpected character"},
        {"1. e4 (1. d4 [Event \"y\"])\n", 1, "a tag pair inside a variation"},
        {"1. e4 e5 17\n", 1, "a number where a move belongs: 17"},
        {"1 e4 e5 2 *\n", 1, "a number where a move belongs: 2"},
        {"[Event \"x\"]\n1. e4 e5 1-0 2. Nf3\n", 2, "a result in the middle of the moves: 1-0"},
        {"1. e4 e5 *\n2. Nf3\n", 1, "a result in the middle of the moves: *"},
        {"1. e4 (1. d4 --) Z0\n", 1, "a null move in the main line: Z0"},
        {"1. e4 e5\n2. -- Nc6\n", 2, "a null move in the main line: --"},
    };
    for (const BrokenText& broken : cases) {
        // A good game follows each broken text, on a tag line of its own. Even an unclosed comment
        // or tag value must not swallow it.
        const std::string text = std::string(broken.Text) + "\n[Event \"next\"]\n1. c4 *\n";
        const std::vector<PgnGameText> games = SplitPgnGames(text);
        // At least two and not exactly two, as the checks concern only the first game, with the
        // error, and the last, which must be whole.
        ASSERT_GE(games.size(), 2u) << broken.Text;
        ASSERT_TRUE(games[0].Error) << broken.Text;
        EXPECT_EQ(games[0].Error->Line, broken.Line) << broken.Text;
        EXPECT_EQ(games[0].Error->Message, broken.Message) << broken.Text;
        EXPECT_EQ(games.back().Tag("Event"), "next") << broken.Text;
        EXPECT_FALSE(games.back().Error) << broken.Text;
        EXPECT_EQ(SanOf(games.back()), (std::vector<std::string>{"c4"})) << broken.Text;
    }
}

// Each game as one line: its first line, tags, moves with their lines, result and error.
std::vector<std::string> Described(const std::vector<PgnGameText>& games) {
    std::vector<std::string> lines;
    for (const PgnGameText& game : games) {
        std::string line = std::to_string(game.FirstLine) + ":";
        for (const PgnTag& tag : game.Tags)
            line += " [" + tag.Name + " " + tag.Value + "]";
        for (const PgnMoveToken& move : game.Moves)
            line += " " + move.San + "@" + std::to_string(move.Line);
        // The space is added even when there is no result, which is why the expected line of such
        // a game has two spaces before "error".
        line += " " + game.Result;
        if (game.Error)
            line += " error " + std::to_string(game.Error->Line) + ": " + game.Error->Message;
        lines.push_back(line);
    }
    return lines;
}

// Expects a text whose line ends are all LF, since each one is replaced by itself; a CR already
// there would be left beside the new line end.
std::string WithLineEnds(const std::string& text, const std::string& lineEnd) {
    std::string converted;
    for (char c : text)
        converted += c == '\n' ? lineEnd : std::string(1, c);
    return converted;
}

TEST(PgnLexer, EveryLineEndAndAByteOrderMarkGiveTheSameGamesAndLines) {
    // The moves after the semicolon test the line ends: if a lone CR did not close that comment,
    // e5 and the moves after it would be lost.
    const std::string text = "[Event \"a\"]\n"
                             "[Site \"here\"]\n"
                             "\n"
                             "1. e4 ; to the line's end 1. d4\n"
                             "e5 2. Nf3 {a comment\nover two lines} Nc6 *\n"
                             "\n"
                             "[Event \"b\"]\n"
                             "% an escaped line\n"
                             "1. d4 d5\n"
                             "2. c4 e5 17\n"
                             "[Event \"c\"]\n"
                             "1. c4 c5 1-0\n"
                             "2. Nc3\n"
                             "\n"
                             "[Event \"d\"]\n"
                             "1. g3 *\n";
    // The lines are the same for every variant, so CR LF has to count as one line end and not two.
    // Game c keeps the 1-0 it had read when the error was found, and d is read from the tag line
    // after it.
    const std::vector<std::string> expected = {
        "1: [Event a] [Site here] e4@4 e5@5 Nf3@5 Nc6@6 *",
        "8: [Event b] d4@10 d5@10 c4@11 e5@11  error 11: a number where a move belongs: 17",
        "12: [Event c] c4@13 c5@13 1-0 error 13: a result in the middle of the moves: 1-0",
        "16: [Event d] g3@17 *",
    };
    const struct {
        const char* Name;
        std::string Text;
    } variants[] = {
        {"LF", text},
        {"CRLF", WithLineEnds(text, "\r\n")},
        {"CR", WithLineEnds(text, "\r")},
        {"BOM and LF", "\xEF\xBB\xBF" + text},
        {"BOM and CRLF", "\xEF\xBB\xBF" + WithLineEnds(text, "\r\n")},
    };
    for (const auto& variant : variants)
        EXPECT_EQ(Described(SplitPgnGames(variant.Text)), expected) << variant.Name;
}

TEST(PgnLexer, ATextWithoutGamesHasNone) {
    // Comments, NAGs, variations and move numbers do not make a game by themselves; the last text
    // has all four but neither a tag, a main-line move nor a result.
    for (const char* text : {"", "\n  \n% only an escape\n", "1. {a comment} $3 (2. d4) 3..."})
        EXPECT_TRUE(SplitPgnGames(text).empty()) << text;
}

} // namespace
