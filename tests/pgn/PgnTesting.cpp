#include "pgn/PgnTesting.h"

#include "ChessBrd/pgn/PgnFile.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

std::string AnnotatedPgn() {
    return KORTALO_PGN_DATA "/annotated.pgn";
}

std::vector<PgnGameText> ReadTestFile(const std::string& path) {
    std::string problem;
    auto games = ReadPgnFile(path, problem);
    EXPECT_TRUE(games) << path << ": " << problem;
    return games ? *games : std::vector<PgnGameText>{};
}

std::filesystem::path TemporaryFolder() {
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kortalo-pgn-" + std::to_string(random()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

int RunPgnExtract(const std::string& arguments) {
    return std::system((std::string(KORTALO_PGN_EXTRACT) + " " + arguments).c_str());
}
