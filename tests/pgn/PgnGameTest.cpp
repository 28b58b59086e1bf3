/*
 * Takes games through PGN text in both directions and checks what survives. SplitPgnGames or
 * ReadPgnFile cuts text into games, ReplayPgnGame plays one onto a board, and WritePgnGame writes
 * a board's game out with a header. A fault in one game's tags or moves does not stop the file
 * from being read; it comes out with its line when that game is replayed. The result is worked out
 * from the position on show. SaveTextFile is checked for replacing a file whole and for naming the
 * folder where it fails.
 */
#include "ChessBrd/pgn/PgnGame.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnFile.h"
#include "ChessBrd/pgn/San.h"
#include "pgn/PgnTesting.h"
#include "support/NamedMoves.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

// The written lines; the blank line that ends the game is none of them.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    // A written game ends in two newlines, and getline yields an empty line for the second;
    // without this, back() would not be the move text.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

TEST(PgnGame, WrittenGamesReadBackToTheSameMovesAndPosition) {
    const std::vector<PgnGameText> games = ReadTestFile(AnnotatedPgn());
    ASSERT_EQ(games.size(), 4u);
    for (const PgnGameText& text : games) {
        PgnSyntaxError error;
        const std::optional<TChessGame> game = ReplayPgnGame(text, error);
        ASSERT_TRUE(game) << "line " << error.Line << ": " << error.Message;
        const std::string written = WritePgnGame(*game, HeaderOf(text));
        const std::vector<PgnGameText> again = SplitPgnGames(written);
        ASSERT_EQ(again.size(), 1u) << written;
        const std::optional<TChessGame> replayed = ReplayPgnGame(again[0], error);
        ASSERT_TRUE(replayed) << written << "line " << error.Line << ": " << error.Message;
        EXPECT_EQ(FenOfGame(*replayed), FenOfGame(*game)) << written;
        EXPECT_EQ(again[0].Moves.size(), text.Moves.size()) << written;
        EXPECT_EQ(again[0].Tag("White"), text.Tag("White"));
        // Only the presence of the FEN tag is compared: a game from the usual start must not gain
        // one, and a set-up game must not lose it.
        EXPECT_EQ(again[0].Tag("FEN").empty(), text.Tag("FEN").empty()) << written;
        for (const std::string& line : LinesOf(written))
            EXPECT_LT(line.size(), 80u) << line;
    }
}

TEST(PgnGame, WritesTheSevenTagRosterTheResultAndTheMoveNumbers) {
    TChessGame game;
    // Black moves first here, so the moves open with "1..." and the SetUp and FEN tags are
    // written. Ra8 mates the king behind its own pawns, hence 1-0.
    ASSERT_TRUE(SetUpGameFromFen(game, "6k1/5ppp/8/8/8/8/8/R3K2n b - - 0 1"));
    ASSERT_TRUE(game.MakeMove(H1, G3));
    ASSERT_TRUE(game.MakeMove(A1, A8));
    const PgnHeader header{"Casual game", "Here", "2026.12.16", "-", "Player", "Kortalo"};
    EXPECT_EQ(WritePgnGame(game, header), "[Event \"Casual game\"]\n"
                                          "[Site \"Here\"]\n"
                                          "[Date \"2026.12.16\"]\n"
                                          "[Round \"-\"]\n"
                                          "[White \"Player\"]\n"
                                          "[Black \"Kortalo\"]\n"
                                          "[Result \"1-0\"]\n"
                                          "[SetUp \"1\"]\n"
                                          "[FEN \"6k1/5ppp/8/8/8/8/8/R3K2n b - - 0 1\"]\n"
                                          "\n"
                                          "1... Ng3 2. Ra8# 1-0\n"
                                          "\n");
}

// The piece a move names, or else the game's own, whatever the game's setting is afterwards.
TEST(PgnGame, WritesThePieceThePawnBecame) {
    // The first move names its knight, which wins over the setting 'q'; the second names nothing
    // and takes the rook from the setting. King and knight against king is a draw, so the first
    // line ends in 1/2-1/2.
    const struct {
        Move Played;
        char Setting;
        const char* Moves;
    } cases[] = {
        {{B7, B8, 'n'}, 'q', "1. b8=N 1/2-1/2"},
        {{B7, B8}, 'r', "1. b8=R+ *"},
    };
    for (const auto& c : cases) {
        TChessGame game;
        ASSERT_TRUE(SetUpGameFromFen(game, "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1"));
        game.SetPromotionPiece(c.Setting);
        ASSERT_TRUE(game.MakeMove(c.Played));
        // A writer that looked at the setting only now would write =B in both cases.
        game.SetPromotionPiece('b');
        EXPECT_EQ(LinesOf(WritePgnGame(game, PgnHeader{})).back(), c.Moves);
    }
}

TEST(PgnGame, ResultFollowsThePositionOnShow) {
    TChessGame game;
    game.NewGame();
    for (auto [from, to] : {std::pair{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}})
        ASSERT_TRUE(game.MakeMove(from, to));
    EXPECT_EQ(PgnResult(game), "0-1");
    // Taking the mate back opens the game again, and the written moves stop at the position on
    // show, so Qh4# is left out.
    ASSERT_TRUE(game.MoveBack());
    EXPECT_EQ(PgnResult(game), "*");
    EXPECT_EQ(LinesOf(WritePgnGame(game, PgnHeader{})).back(), "1. f3 e5 2. g4 *");

    // The member is named like its type, so the type needs the :: in front. From f2 the queen
    // mates on f8, stalemates on f7 and does neither on f3.
    const struct {
        ::Move Move;
        const char* Result;
    } endings[] = {{{F2, F8, 0}, "1-0"}, {{F2, F7, 0}, "1/2-1/2"}, {{F2, F3, 0}, "*"}};
    for (const auto& ending : endings) {
        ASSERT_TRUE(SetUpGameFromFen(game, "7k/8/6K1/8/8/8/5Q2/8 w - - 0 1"));
        ASSERT_TRUE(game.MakeMove(ending.Move.From, ending.Move.To));
        EXPECT_EQ(PgnResult(game), ending.Result) << ending.Result;
    }
}

// A host that, like the window, handles no OnDraw: a draw does not end its game.
class TNoDrawHost : public TGameObserver {
    bool DrawEndsGame() const override { return false; }
};

// The rules alone give the result: the same for a game played for a host that ends no draw, in
// its written text, and once that text is read back.
TEST(PgnGame, TheResultOfAFinishedGameComesFromTheRulesAlone) {
    const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    // In the rows with d1d2 the king takes the queen and leaves only the material named. Bishops
    // on c4 and f1 share a square colour, which is a draw; with the white one on e1 the colours
    // differ and the game stays open, as it does with two knights or a knight on each side.
    const struct {
        const char* Name;
        const char* Fen;
        const char* Moves;
        const char* Result;
    } cases[] = {
        {"mate", start, "f2f3 e7e5 g2g4 d8h4", "0-1"},
        {"stalemate", "8/5K1k/8/8/6Q1/8/8/8 b - - 0 1", "h7h8 g4g6", "1/2-1/2"},
        {"threefold", start, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", "1/2-1/2"},
        {"kings alone", "4k3/8/8/8/8/8/3q4/3K4 w - - 0 1", "d1d2", "1/2-1/2"},
        {"a knight", "4k3/8/8/8/8/8/3q4/3K1N2 w - - 0 1", "d1d2", "1/2-1/2"},
        {"bishops of one colour", "4k3/8/8/8/2b5/8/3q4/3K1B2 w - - 0 1", "d1d2", "1/2-1/2"},
        {"bishops of both colours", "4k3/8/8/8/2b5/8/3q4/3KB3 w - - 0 1", "d1d2", "*"},
        {"knight against knight", "4k3/8/8/2n5/8/8/3q4/3K1N2 w - - 0 1", "d1d2", "*"},
        {"two knights", "4k3/8/8/8/8/8/3q4/3KNN2 w - - 0 1", "d1d2", "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TChessGame game;
        TNoDrawHost host;
        game.SetObserver(&host);
        ASSERT_TRUE(SetUpGameFromFen(game, c.Fen));
        std::istringstream moves(c.Moves);
        for (std::string move; moves >> move;)
            ASSERT_TRUE(MakeNamedMove(game, move)) << move;
        EXPECT_EQ(PgnResult(game), c.Result);

        const std::string written = WritePgnGame(game, PgnHeader{});
        const std::vector<PgnGameText> again = SplitPgnGames(written);
        ASSERT_EQ(again.size(), 1u) << written;
        EXPECT_EQ(again[0].Tag("Result"), c.Result) << written;
        EXPECT_EQ(again[0].Result, c.Result) << written;
        PgnSyntaxError error;
        // The game read back has no TNoDrawHost, so an equal result cannot depend on the host.
        const std::optional<TChessGame> read = ReplayPgnGame(again[0], error);
        ASSERT_TRUE(read) << written << "line " << error.Line << ": " << error.Message;
        EXPECT_EQ(PgnResult(*read), c.Result);
    }
}

// A check that brings a position for the third time gives no mate: the king can still move.
TEST(PgnGame, ACheckThatRepeatsAPositionThreeTimesIsWrittenAsCheck) {
    // The rook on h1, the king on h8 and Black to move come back at plies 4 and 8, so with the
    // start the last Rh1+ makes the third time. Play is over then, but a mate sign must not follow
    // from that alone.
    TChessGame game;
    ASSERT_TRUE(SetUpGameFromFen(game, "7k/8/8/8/8/8/8/K6R b - - 0 1"));
    for (const char* move : {"h8g8", "h1g1", "g8h8", "g1h1", "h8g8", "h1g1", "g8h8", "g1h1"})
        ASSERT_TRUE(MakeNamedMove(game, move)) << move;
    ASSERT_TRUE(game.IsThreefoldRepetition());
    EXPECT_EQ(LinesOf(WritePgnGame(game, PgnHeader{})).back(),
              "1... Kg8 2. Rg1+ Kh8 3. Rh1+ Kg8 4. Rg1+ Kh8 5. Rh1+ 1/2-1/2");
}

struct BrokenFile {
    const char* Name;
    std::string Contents;
    int Line; // 0: the file as a whole is refused
    const char* Message;
};

TEST(PgnGame, EachBrokenFileSaysWhereAndWhy) {
    const BrokenFile cases[] = {
        {"truncated", "[Event \"x\"]\n\n1. e4 e5 2. Nf", 3, "\"Nf\" is not a move"},
        {"illegal", "1. e4 e5\n2. Ke3 Nc6\n", 2, "\"Ke3\" is not a legal move here"},
        {"ambiguous", "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1\"]\n\n1. Nd2 *\n", 4,
         "\"Nd2\" is ambiguous"},
        {"bad-fen", "[Event \"x\"]\n[FEN \"8/8/9/8 w - -\"]\n\n1. e4 *\n", 2,
         "the FEN tag holds no position: the placement has 4 ranks, not 8"},
        {"open-comment", "1. e4 {no end\n", 1, "a comment { is not closed"},
        {"garbage",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         0, "the file is not a PGN text"},
        {"empty", "", 0, "the file holds no game"},
    };
    const std::filesystem::path folder = TemporaryFolder();
    for (const BrokenFile& broken : cases) {
        const std::string path = (folder / broken.Name).string();
        std::ofstream(path, std::ios::binary) << broken.Contents;
        std::string problem;
        const auto games = ReadPgnFile(path, problem);
        // ReadPgnFile itself refuses what is no PGN text or holds no game. The other files are
        // read, and their error comes only from replaying the first game.
        if (broken.Line == 0) {
            EXPECT_FALSE(games) << broken.Name;
            EXPECT_EQ(problem, broken.Message) << broken.Name;
            continue;
        }
        ASSERT_TRUE(games) << broken.Name << ": " << problem;
        PgnSyntaxError error;
        EXPECT_FALSE(ReplayPgnGame(games->front(), error)) << broken.Name;
        EXPECT_EQ(error.Line, broken.Line) << broken.Name;
        EXPECT_EQ(error.Message, broken.Message) << broken.Name;
    }
}

TEST(PgnGame, RefusesALargeFileForItsContentsNotItsSize) {
    const std::string path = (TemporaryFolder() / "large.pgn").string();
    std::ofstream(path) << "1. e4 *\n";
    // Grows the 8 bytes of text to 52428800 by adding zero bytes. The refusal must name these
    // contents and not the size.
    std::filesystem::resize_file(path, 50 * 1024 * 1024);
    std::string problem;
    EXPECT_FALSE(ReadPgnFile(path, problem));
    EXPECT_EQ(problem, "the file is not a PGN text");
    EXPECT_FALSE(ReadPgnFile(path + ".missing", problem));
    // Searching backwards from position 0 tests the beginning only; the reason after the colon is
    // left open.
    EXPECT_EQ(problem.rfind("cannot read the file: ", 0), 0u) << problem;
}

TEST(PgnFile, WritesWholeOrNotAtAll) {
    const std::filesystem::path folder = TemporaryFolder();
    const std::string path = (folder / "game.pgn").string();
    std::ofstream(path) << "old";
    // The saved file must keep the mode of the old one. 0640 differs from the 0644 or 0600 that a
    // newly created file commonly gets, so a lost mode would show.
    chmod(path.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(SaveTextFile(path, "new game\n", error)) << error;
    std::ifstream file(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "new game\n");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // The folder must hold game.pgn alone, with no helper file left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    EXPECT_FALSE(SaveTextFile((folder / "no-such-folder" / "g.pgn").string(), "x", error));
    EXPECT_EQ(error, "cannot create a file in the folder " + (folder / "no-such-folder").string() +
                         ": No such file or directory");
}

} // namespace
