// The names of positions and games in the built-in table made from the opening list.

#include "ChessBrd/openings/OpeningBook.h"

#include "ChessBrd/openings/OpeningKey.h"
#include "ChessBrd/openings/OpeningLine.h"
#include "OpeningTesting.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string TitleOf(const std::optional<TOpening>& opening) {
    return opening ? opening->Title() : "(none)";
}

std::string GameTitle(const std::string& moves, const std::string& fen = StartFen) {
    return TitleOf(TOpeningBook::Builtin().OpeningOf(GameAfter(moves, fen)));
}

std::string ListText(char volume) {
    std::ifstream file(std::string(KORTALO_OPENINGS_DATA) + "/" + volume + ".tsv");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// The generator and the lookup must key a position alike: every line of the list, replayed
// here, finds its own name.
TEST(OpeningBook, EveryLineOfTheListFindsItsName) {
    std::size_t lines = 0;
    for (char volume : std::string("abcde")) {
        std::string error;
        const auto list = ReadOpeningLines(ListText(volume), error);
        ASSERT_TRUE(list) << volume << ": " << error;
        for (const OpeningLine& line : *list) {
            const auto position = PositionAfterMoves(line.Moves, error);
            ASSERT_TRUE(position) << line.Moves << ": " << error;
            EXPECT_EQ(TitleOf(TOpeningBook::Builtin().NameOf(*position)),
                      line.Eco + " " + line.Name)
                << line.Moves;
            ++lines;
        }
    }
    EXPECT_EQ(lines, 3807u);
}

TEST(OpeningBook, GamesAreNamedByTheirDeepestNamedPosition) {
    struct Case {
        const char* Moves;
        const char* Title;
    } cases[] = {
        {"1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 6. Be3",
         "B90 Sicilian Defense: Najdorf Variation, English Attack"},
        // The list reaches it by 1. d4 Nf6 2. c4 e6 3. Nf3 d5 4. Nc3.
        {"1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Nf3",
         "D37 Queen's Gambit Declined: Three Knights Variation"},
        {"1. Nf3 Nf6 2. c4 e6 3. Nc3 d5 4. d4",
         "D37 Queen's Gambit Declined: Three Knights Variation"},
        // Moves out of the book keep the name of the last named position.
        {"1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O 9. h3 "
         "Kh8 10. a4 Kg8 11. Kh2 Kh8",
         "C92 Ruy Lopez: Closed"},
        {"1. e4 e5 2. Nf3 Nc6 3. Bb5 Nf6 4. Kf1 Ke7 5. Ke1", "C65 Ruy Lopez: Berlin Defense"},
        {"", "(none)"},
        {"1. a3 h6 2. h3 a6", "A00 Anderssen's Opening"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameTitle(c.Moves), c.Title) << c.Moves;
}

TEST(OpeningBook, AnEarlierPlyHasTheNameOfItsOwnWay) {
    const TChessGame game = GameAfter("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6");
    const TOpeningBook& book = TOpeningBook::Builtin();
    EXPECT_EQ(TitleOf(book.OpeningOf(game)), "C70 Ruy Lopez: Morphy Defense");
    EXPECT_EQ(TitleOf(book.OpeningOf(game, PlyOf(3, true))),
              "C44 King's Knight Opening: Normal Variation");
    EXPECT_EQ(TitleOf(book.OpeningOf(game, PlyOf(2, true))), "C20 King's Pawn Game");
    EXPECT_EQ(TitleOf(book.OpeningOf(game, PlyOf(1, true))), "(none)");
}

TEST(OpeningBook, APositionOutsideTheListHasNoName) {
    EXPECT_EQ(TitleOf(TOpeningBook::Builtin().NameOf(*ParseFen(StartFen))), "(none)");
    EXPECT_EQ(TitleOf(TOpeningBook::Builtin().NameOf(GameAfter("1. a3 h6 2. h3 a6").FenFields())),
              "(none)");
}

// A game set up from a position is named where its positions are the list's, and never by a
// position before its first.
TEST(OpeningBook, ASetUpGameIsNamedOnlyWherePositionsMatch) {
    const char afterE4E5[] = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2";
    EXPECT_EQ(GameTitle("", afterE4E5), "C20 King's Pawn Game");
    EXPECT_EQ(GameTitle("2. Nf3", afterE4E5), "C40 King's Knight Opening");
    const char middleGame[] = "r1bq1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2QK2R w KQ - 4 9";
    EXPECT_EQ(GameTitle("9. O-O a6", middleGame), "(none)");
    // Without its castling rights the start position after 1. e4 is another position.
    EXPECT_EQ(GameTitle("", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b - - 0 1"), "(none)");
}

TEST(OpeningKey, AnEnPassantSquareCountsOnlyWhereAPawnMayTakeThere) {
    struct Case {
        const char* Fen;
        const char* Key;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -"},
        {"rnbqkb1r/ppp1pppp/5n2/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3",
         "rnbqkb1r/ppp1pppp/5n2/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6"},
        // The capture would leave the king to the rook along the fifth rank.
        {"8/8/8/KPp4r/8/8/8/7k w - c6 0 1", "8/8/8/KPp4r/8/8/8/7k w - -"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpeningKey(*ParseFen(c.Fen)), c.Key) << c.Fen;
}
