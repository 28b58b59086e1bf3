// A game read from a file and written again keeps what the file said of it: every tag in its
// order, its result, and the comments and NAGs of its main line at their moves.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "pgn/PgnTesting.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Text holds exactly one game. MainLineComments counts the comments before the first move and
// those after main-line moves, but not those inside variations. PgnExtractReadsIt is true unless a
// row says otherwise.
struct RealWorldFile {
    const char* Name;
    std::string Text;
    std::size_t MainLineComments;
    // pgn-extract refuses a '-' in a tag name, in GNOME Chess's own files too.
    bool PgnExtractReadsIt = true;
};

// The order matters to one test, which takes the set-up game as Files[3]. The counts are made by
// hand from the texts: the first row has 7, one each after e4, c5 and c3 and two each after Be2
// and Nc6.
const RealWorldFile Files[] = {
    {"lichess export",
     "[Event \"Rated Blitz game\"]\n[Site \"https://lichess.org/x7Kp2QmN\"]\n"
     "[Date \"2026.11.28\"]\n[White \"anna_k\"]\n[Black \"Brunnhilde\"]\n[Result \"0-1\"]\n"
     "[UTCDate \"2026.11.28\"]\n[WhiteElo \"1834\"]\n[TimeControl \"180+2\"]\n"
     "[Opening \"Sicilian Defense: Alapin Variation\"]\n[Annotator \"lichess.org\"]\n\n"
     "1. e4 { [%eval 0.18] [%clk 0:03:00] } 1... c5 { [%eval 0.25] [%clk 0:03:00] } 2. c3 { "
     "[%eval 0.0] [%clk 0:03:01] } 2... d5 3. exd5 Qxd5 4. d4 Nf6 5. Nf3 e6 6. Be2?! { (0.20 "
     "\xE2\x86\x92 -0.35) Inaccuracy. Na3 was best. } { [%eval -0.35] [%clk 0:02:50] } (6. Na3 "
     "cxd4 7. Nb5) 6... Nc6 { [%eval -0.3] [%clk 0:02:55] } { White resigns. } 0-1\n",
     7},
    {"chess.com export, resigned without mate",
     "[Event \"Live Chess\"]\n[Site \"Chess.com\"]\n[Date \"2026.12.02\"]\n[Round \"-\"]\n"
     "[White \"kasparovfan77\"]\n[Black \"Rook_n_Roll\"]\n[Result \"1-0\"]\n"
     "[ECOUrl \"https://www.chess.com/openings/Philidor-Defense-3.Bc4\"]\n"
     "[Termination \"kasparovfan77 won by resignation\"]\n"
     "[Link \"https://www.chess.com/game/live/123456789012\"]\n\n"
     "1. e4 {[%clk 0:09:58.9]} 1... e5 {[%clk 0:09:57.2]} 2. Nf3 {[%clk 0:09:55.1]} 2... d6 "
     "{[%clk 0:09:54]} 3. Bc4 {[%clk 0:09:50.3]} 3... Bg4 {[%clk 0:09:49.8]} 4. Nc3 {[%clk "
     "0:09:41.5]} 4... g6 {[%clk 0:09:40]} 5. Nxe5 {[%clk 0:09:30.2]} 1-0\n",
     9},
    {"GNOME Chess tags",
     "[Event \"?\"]\n[Site \"?\"]\n[Date \"2026.12.16\"]\n[Round \"?\"]\n[White \"Anna\"]\n"
     "[Black \"GNU Chess\"]\n[Result \"*\"]\n[X-GNOME-BlackAI \"x\"]\n"
     "[X-GNOME-BlackLevel \"normal\"]\n[X-GNOME-ClockType \"simple\"]\n\n"
     "1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 *\n",
     0, false},
    {"set-up game",
     "[Event \"Endgame\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"-\"]\n[White \"?\"]\n"
     "[Black \"?\"]\n[Result \"0-1\"]\n[SetUp \"1\"]\n"
     "[FEN \"8/8/8/8/8/5k2/4p3/6K1 b - - 0 23\"]\n\n"
     "23... e1=Q+ $1 {promotes with check} 24. Kh2 Qf2+ {and mates next} 0-1\n",
     2},
    {"annotated club game, tags out of the usual order and some missing",
     "[White \"Ann\"]\n[Black \"Bo\"]\n[Event \"Club evening\"]\n[PlyCount \"14\"]\n\n"
     "{A game from the club's archive.} 1. e4 e5 2. Nf3 Nc6 {The knights come out first.} 3. "
     "Bb5 a6 $1 (3... Nf6 4. O-O (4. d3) Nxe4) 4. Ba4 Nf6 5. O-O! Be7 $10 $14 6. Re1 b5 7. "
     "Bb3 d6 {a quiet move}\n1/2-1/2\n",
     3},
};

// The three stages of one round trip: the game as first read, the text written from it, and that
// text read once more. Comparing Read with ReadBack shows what writing lost or changed.
struct WrittenAgain {
    PgnGameText Read;
    std::string Written;
    PgnGameText ReadBack;
};

// Expects a text of exactly one game. The checks here are EXPECTs because an ASSERT cannot be used
// in a function that returns a value, so each later step has to cope with an earlier failure:
// at(0) throws when there is no game, a failed replay writes an empty text, and an empty result is
// read back as an empty game.
WrittenAgain ReadAndWriteAgain(const std::string& text) {
    const std::vector<PgnGameText> games = SplitPgnGames(text);
    EXPECT_EQ(games.size(), 1u);
    PgnSyntaxError error;
    const std::optional<TChessGame> game = ReplayPgnGame(games.at(0), error);
    EXPECT_TRUE(game) << "line " << error.Line << ": " << error.Message;
    // The replayed game supplies the moves, and KeptGameOf adds what the replay does not carry,
    // such as tags, comments and NAGs. It needs both the text and the game replayed from it.
    const std::string written = game ? WritePgnGame(*game, KeptGameOf(games[0], *game)) : "";
    const std::vector<PgnGameText> again = SplitPgnGames(written);
    EXPECT_EQ(again.size(), 1u) << written;
    return {games[0], written, again.empty() ? PgnGameText() : again[0]};
}

// One string for each tag lets whole lists be compared at once, order and repeated names included,
// and gives a readable message when they differ.
std::vector<std::string> TagsOf(const PgnGameText& game) {
    std::vector<std::string> tags;
    for (const PgnTag& tag : game.Tags)
        tags.push_back(tag.Name + "=" + tag.Value);
    return tags;
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// What pgn-extract says of the text: nothing when it reads it without a complaint.
std::string PgnExtractComplaints(const std::string& text) {
    const std::filesystem::path folder = TemporaryFolder();
    std::ofstream(folder / "game.pgn") << text;
    // The games go to out.pgn and the messages to log, so that the log alone tells whether there
    // was a complaint. The input file is already closed when the command starts.
    const int exitCode =
        RunPgnExtract("-s -o " + (folder / "out.pgn").string() + " -l " +
                      (folder / "log").string() + " " + (folder / "game.pgn").string());
    // A failing exit code gives a text that is not empty, so callers that test for an empty answer
    // see a failed run as a complaint too.
    return exitCode == 0 ? Contents(folder / "log") : "exit code " + std::to_string(exitCode);
}

// The seven tags that the PGN standard asks of every game. Here the list serves only for
// membership and for a comparison in any order.
const std::vector<std::string> RosterNames = {"Event", "Site",  "Date",  "Round",
                                              "White", "Black", "Result"};

bool IsRosterTag(const PgnTag& tag) {
    return std::find(RosterNames.begin(), RosterNames.end(), tag.Name) != RosterNames.end();
}

// Asks whether the tag is there at all. Tag(name) would not do, since it gives an empty string for
// a missing tag.
bool HasTag(const PgnGameText& game, const std::string& name) {
    return std::any_of(game.Tags.begin(), game.Tags.end(),
                       [&](const PgnTag& tag) { return tag.Name == name; });
}

TEST(PgnKeptGame, RealWorldFilesKeepTheirTagsResultAndMainLineAnnotations) {
    for (const RealWorldFile& file : Files) {
        const WrittenAgain game = ReadAndWriteAgain(file.Text);
        const std::string& written = game.Written;
        std::size_t comments = game.Read.Comments.size();
        for (const PgnMoveToken& move : game.Read.Moves)
            comments += move.Comments.size();
        // Checks the reading before the writing is judged. A comment lost on the first read would
        // be missing from both sides of the later comparisons and go unnoticed there.
        EXPECT_EQ(comments, file.MainLineComments) << file.Name;
        // Every tag read is written in its order, and the roster's missing ones.
        PgnGameText keptTags;
        std::vector<std::string> rosterWritten;
        // The writer adds roster tags that the file lacked, and these must not count as a change.
        // The club game has White, Black, Event and PlyCount. Written again it has eight tags, of
        // which Site, Date, Round and Result are new, so keptTags is left with the four that were
        // read, in their order.
        for (const PgnTag& tag : game.ReadBack.Tags) {
            if (!IsRosterTag(tag) || HasTag(game.Read, tag.Name))
                keptTags.Tags.push_back(tag);
            // All roster tags are collected, whether read or added. The comparison below wants
            // each of the seven names once, so a tag written twice fails as well as a missing one.
            if (IsRosterTag(tag))
                rosterWritten.push_back(tag.Name);
        }
        EXPECT_EQ(TagsOf(keptTags), TagsOf(game.Read)) << file.Name << "\n" << written;
        EXPECT_THAT(rosterWritten, testing::UnorderedElementsAreArray(RosterNames))
            << file.Name << "\n"
            << written;
        EXPECT_EQ(game.ReadBack.Result, game.Read.Result) << file.Name << "\n" << written;
        // The result stands in two places, at the end of the moves and in the tag, and both must
        // agree with the file. The club game has no Result tag, so there the tag has to be made
        // from the 1/2-1/2 after its moves.
        EXPECT_EQ(game.ReadBack.Tag("Result"), game.Read.Result) << file.Name << "\n" << written;
        EXPECT_EQ(game.ReadBack.Comments, game.Read.Comments) << file.Name << "\n" << written;
        ASSERT_EQ(game.ReadBack.Moves.size(), game.Read.Moves.size()) << file.Name;
        for (std::size_t ply = 0; ply < game.Read.Moves.size(); ++ply) {
            EXPECT_EQ(game.ReadBack.Moves[ply].Comments, game.Read.Moves[ply].Comments)
                << file.Name << " ply " << ply << "\n"
                << written;
            EXPECT_EQ(game.ReadBack.Moves[ply].Nags, game.Read.Moves[ply].Nags)
                << file.Name << " ply " << ply << "\n"
                << written;
        }
        // Written again, it stays the same text, and pgn-extract takes it without a word
        // whenever it takes the file read.
        EXPECT_EQ(ReadAndWriteAgain(written).Written, written) << file.Name;
        // Compared with the flag and not just with true, so that a row marked false fails when
        // pgn-extract does accept it.
        EXPECT_EQ(PgnExtractComplaints(file.Text).empty(), file.PgnExtractReadsIt) << file.Name;
        // A file it refuses for its tag names is still refused after writing, because those tags
        // are kept. Such a row can show nothing about the writer.
        if (file.PgnExtractReadsIt) {
            EXPECT_EQ(PgnExtractComplaints(written), "") << file.Name << "\n" << written;
        }
    }
}

TEST(PgnKeptGame, ASetUpGameKeepsItsMoveNumbers) {
    // The FEN gives Black the move at number 23, so the first move is written as 23... and White's
    // next as 24. The blank line at the front of the searched text ties it to the very start of
    // the moves.
    const std::string written = ReadAndWriteAgain(Files[3].Text).Written;
    EXPECT_NE(written.find("\n\n23... e1=Q+ $1 {promotes with check} 24. Kh2 Qf2+ {and mates "
                           "next} 0-1\n"),
              std::string::npos)
        << written;
}

TEST(PgnKeptGame, WritesAnnotationsInExportFormat) {
    // The long comment makes the line breaks show. In the expected text the second line ends with
    // "3." at 76 columns; " Bb5" would make it 80, so the move goes to the next line, even though
    // that parts it from its number. Breaks fall inside comments in the same way.
    const WrittenAgain game =
        ReadAndWriteAgain("[White \"Ann\"]\n[X-Board \"wood\"]\n\n{Opening.} 1. e4!? {the king's "
                          "pawn, as so often in this old and honourable opening, and a very "
                          "long comment} e5 2. Nf3 $14 Nc6 { [%clk 0:03:00] } 3. Bb5 *\n");
    // A comment in braces ends at the first }, so one that holds a } can only be written with a
    // semicolon. It then runs to the end of its line, and the next move has to start a new one,
    // with its number repeated as 1... after the comment.
    EXPECT_EQ(
        ReadAndWriteAgain("1. e4 ; a comment that holds a } and a {\ne5 *\n").Written,
        "[Event \"?\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"-\"]\n[White \"?\"]\n"
        "[Black \"?\"]\n[Result \"*\"]\n\n1. e4 ;a comment that holds a } and a {\n1... e5 *\n\n");
    // Tags outside the roster follow it, and !? is written as $5. Black's move repeats its number
    // after a comment, as in 1... e5, but not after a NAG alone, as in 2. Nf3 $14 Nc6.
    EXPECT_EQ(game.Written, "[Event \"?\"]\n"
                            "[Site \"?\"]\n"
                            "[Date \"????.??.??\"]\n"
                            "[Round \"-\"]\n"
                            "[White \"Ann\"]\n"
                            "[Black \"?\"]\n"
                            "[Result \"*\"]\n"
                            "[X-Board \"wood\"]\n"
                            "\n"
                            "{Opening.} 1. e4 $5 {the king's pawn, as so often in this old and "
                            "honourable\n"
                            "opening, and a very long comment} 1... e5 2. Nf3 $14 Nc6 {[%clk "
                            "0:03:00]} 3.\n"
                            "Bb5 *\n"
                            "\n");
}

TEST(PgnKeptGame, AResultTagThatHoldsNoResultGivesWayToTheMovesOwn) {
    // Only an exact result counts as one. "?" gives way to the 1-0 after the moves; "1-0 on time"
    // is no result either, and with none after the moves the game becomes *. The last row shows
    // the other side: a proper tag, 0-1, wins over the 1-0 after the moves and replaces it there.
    const struct {
        const char* Text;
        const char* Result;
    } rows[] = {
        {"[Result \"?\"]\n\n1. e4 1-0\n", "1-0"},
        {"[Result \"1-0 on time\"]\n\n1. e4\n", "*"},
        {"[Result \"0-1\"]\n\n1. e4 1-0\n", "0-1"},
    };
    for (const auto& row : rows) {
        const WrittenAgain game = ReadAndWriteAgain(row.Text);
        EXPECT_EQ(game.ReadBack.Tag("Result"), row.Result) << row.Text;
        EXPECT_EQ(game.ReadBack.Result, row.Result) << row.Text;
    }
}

// Plays the moves, given as from and to squares, on the game.
void Play(TChessGame& game, std::initializer_list<std::pair<Square, Square>> moves) {
    // Stops at the first move the game refuses. The failure is recorded, but the ASSERT leaves
    // only this function and the calling test goes on.
    for (auto [from, to] : moves)
        ASSERT_TRUE(game.MakeMove(from, to));
}

TEST(PgnKeptGame, AGamePlayedOnOrTakenBackKeepsTheAnnotationsOfTheMovesStillRead) {
    const std::vector<PgnGameText> games =
        SplitPgnGames("[Event \"Resigned\"]\n[Result \"1-0\"]\n\n1. e4 {a} e5 {b} 2. Nf3 {c} Nc6 "
                      "{d} 3. Bb5 {e} 1-0\n");
    PgnSyntaxError error;
    const std::optional<TChessGame> read = ReplayPgnGame(games.at(0), error);
    ASSERT_TRUE(read);
    // Made once, from the game as it was read, and then used for every changed copy. The writer
    // must therefore find out by itself how far the moves of the game still agree with those read.
    const PgnKeptGame kept = KeptGameOf(games[0], *read);
    const struct {
        const char* Name;
        std::function<void(TChessGame&)> Change;
        const char* Moves;
    } rows[] = {
        {"as read", [](TChessGame&) {},
         "1. e4 {a} 1... e5 {b} 2. Nf3 {c} 2... Nc6 {d} 3. Bb5 {e} 1-0"},
        {"played on",
         [](TChessGame& game) {
             // White moved last, so it is Black's turn. The move read before keeps {e}, which is
             // why 3... is written again, and the 1-0 no longer holds for a game that went on.
             Play(game, {{A7, A6}});
         },
         "1. e4 {a} 1... e5 {b} 2. Nf3 {c} 2... Nc6 {d} 3. Bb5 {e} 3... a6 *"},
        {"taken back", [](TChessGame& game) { ASSERT_TRUE(game.MoveBack()); },
         "1. e4 {a} 1... e5 {b} 2. Nf3 {c} 2... Nc6 {d} *"},
        {"another move after a take-back",
         [](TChessGame& game) {
             // Two steps back remove Bb5 and Nc6. Nf6 then takes the place of Nc6 and must not
             // inherit {d}, nor may Bc4 inherit {e}, although both stand at the same plies as the
             // moves read.
             ASSERT_TRUE(game.MoveBack());
             ASSERT_TRUE(game.MoveBack());
             Play(game, {{G8, F6}, {F1, C4}});
         },
         "1. e4 {a} 1... e5 {b} 2. Nf3 {c} 2... Nf6 3. Bc4 *"},
    };
    for (const auto& row : rows) {
        // Each row changes a copy, so none starts from the changes of the row before.
        TChessGame game = *read;
        row.Change(game);
        const std::string written = WritePgnGame(game, kept);
        // The first blank line parts the tags from the moves, so everything after it is the move
        // text.
        EXPECT_EQ(written.substr(written.find("\n\n") + 2), std::string(row.Moves) + "\n\n")
            << row.Name;
        // Name is a C string, and turning one side into a std::string compares the characters
        // instead of the addresses.
        EXPECT_NE(written.find(row.Name == std::string("as read") ? "[Result \"1-0\"]"
                                                                  : "[Result \"*\"]"),
                  std::string::npos)
            << row.Name << "\n"
            << written;
        EXPECT_NE(written.find("[Event \"Resigned\"]"), std::string::npos) << row.Name;
    }
}

} // namespace

namespace {

// A game that a player ended: its result for the position's, and its Termination tag after the
// roster's, or in the place of the one read.
TEST(PgnGameEnd, AnEndGivesTheResultAndTheTerminationTag) {
    const PgnGameEnd resigned{"0-1", "normal"};
    TChessGame game;
    game.NewGame();
    Play(game, {{E2, E4}});
    // Split into lines so that a tag can be checked by its position as well as its presence.
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> split;
        std::istringstream text(WritePgnGame(game, PgnHeader{}, resigned));
        for (std::string line; std::getline(text, line);)
            split.push_back(line);
        return split;
    }();
    EXPECT_THAT(lines, testing::Contains("[Result \"0-1\"]"));
    EXPECT_EQ(lines.at(7), "[Termination \"normal\"]");
    EXPECT_THAT(lines, testing::Contains("1. e4 0-1"));

    const std::vector<PgnGameText> games =
        SplitPgnGames("[Event \"E\"]\n[Result \"*\"]\n[Termination \"unterminated\"]\n[Annotator "
                      "\"A\"]\n\n1. e4 *\n");
    PgnSyntaxError error;
    const std::optional<TChessGame> read = ReplayPgnGame(games.at(0), error);
    ASSERT_TRUE(read);
    const std::string written =
        WritePgnGame(*read, KeptGameOf(games[0], *read), PgnGameEnd{"1/2-1/2", "normal"});
    // The new Termination stands where the old one stood, between Result and Annotator, and the
    // result changes both in its tag and after the moves.
    EXPECT_THAT(written, testing::HasSubstr("[Result \"1/2-1/2\"]\n[Termination \"normal\"]\n"
                                            "[Annotator \"A\"]\n\n1. e4 1/2-1/2\n"));
    // The same game written without an end has no trace of the one before: the end belongs to a
    // single call and is stored in neither the game nor what was kept of it.
    EXPECT_EQ(WritePgnGame(*read, KeptGameOf(games[0], *read)).find("normal"), std::string::npos);
}

} // namespace
