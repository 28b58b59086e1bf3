// Debian's pgn-extract as a second opinion: what it writes we read to the positions it reaches,
// and what we write it reads without a complaint, to the same positions.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "pgn/PgnTesting.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Each FEN comment that pgn-extract -F wrote, without its en passant square.
std::vector<std::string> FinalPositions(const std::string& text) {
    static const std::regex fenComment(R"re(\{ "(\S+ [wb] \S+) \S+ (\d+ \d+)" \})re");
    std::vector<std::string> fens;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), fenComment);
         match != std::sregex_iterator(); ++match)
        fens.push_back((*match)[1].str() + " " + (*match)[2].str());
    return fens;
}

// Our FEN without the en passant square, which pgn-extract writes by a rule of its own.
std::string WithoutEnPassant(const std::string& fen) {
    std::istringstream fields(fen);
    std::string placement, side, rights, enPassant, clock, move;
    fields >> placement >> side >> rights >> enPassant >> clock >> move;
    return placement + " " + side + " " + rights + " " + clock + " " + move;
}

// Every game of the file replayed with our reader; its last position as pgn-extract writes it.
std::vector<std::string> OurFinalPositions(const std::vector<PgnGameText>& games) {
    std::vector<std::string> fens;
    for (const PgnGameText& text : games) {
        PgnSyntaxError error;
        const std::optional<TChessGame> game = ReplayPgnGame(text, error);
        EXPECT_TRUE(game) << "line " << error.Line << ": " << error.Message;
        if (game)
            fens.push_back(WithoutEnPassant(FenOfGame(*game)));
    }
    return fens;
}

TEST(PgnExtract, WhatItWritesWeReadToTheSamePositions) {
    const std::filesystem::path folder = TemporaryFolder();
    const std::filesystem::path exported = folder / "exported.pgn";
    ASSERT_EQ(RunPgnExtract("-s -F -o " + exported.string() + " -l " + (folder / "log").string() +
                            " " + AnnotatedPgn()),
              0);
    const std::vector<std::string> theirs = FinalPositions(Contents(exported));
    ASSERT_EQ(theirs.size(), 4u) << Contents(folder / "log");
    EXPECT_EQ(OurFinalPositions(ReadTestFile(exported.string())), theirs);
}

TEST(PgnExtract, WhatWeWriteItReadsWithoutComplaint) {
    const std::filesystem::path folder = TemporaryFolder();
    const std::filesystem::path ours = folder / "ours.pgn";
    std::string written;
    for (const PgnGameText& text : ReadTestFile(AnnotatedPgn())) {
        PgnSyntaxError error;
        const std::optional<TChessGame> game = ReplayPgnGame(text, error);
        ASSERT_TRUE(game) << error.Message;
        written += WritePgnGame(*game, HeaderOf(text));
    }
    std::ofstream(ours) << written;
    const std::filesystem::path exported = folder / "exported.pgn";
    const std::filesystem::path log = folder / "log";
    ASSERT_EQ(RunPgnExtract("-s -F -o " + exported.string() + " -l " + log.string() + " " +
                            ours.string()),
              0);
    EXPECT_EQ(Contents(log), "");
    EXPECT_EQ(FinalPositions(Contents(exported)), OurFinalPositions(ReadTestFile(ours.string())));
}

} // namespace
