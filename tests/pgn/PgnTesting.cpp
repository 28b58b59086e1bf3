#include "pgn/PgnTesting.h"

#include "ChessBrd/pgn/PgnFile.h"

#include <cstdlib>
#include <gtest/gtest.h>

std::string AnnotatedPgn() {
    return KORTALO_PGN_DATA "/annotated.pgn";
}

std::vector<PgnGameText> ReadTestFile(const std::string& path) {
    std::string problem;
    auto games = ReadPgnFile(path, problem);
    EXPECT_TRUE(games) << path << ": " << problem;
    return games ? *games : std::vector<PgnGameText>{};
}

namespace {

// Every folder a run asks for lies in one folder of the run's own, removed when the run ends.
class TRunFolder {
public:
    TRunFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kortalo-pgn-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        Root = pattern;
        // Rows that save as another account must be able to reach their folders.
        std::filesystem::permissions(
            Root, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                      std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                      std::filesystem::perms::others_exec);
    }
    ~TRunFolder() {
        std::error_code ignored;
        // Rows that take the write bits off their folders leave them so.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Root, ignored))
            if (entry.is_directory(ignored))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Root, ignored);
    }
    std::filesystem::path NewFolder() {
        const std::filesystem::path folder = Root / std::to_string(++Made);
        std::filesystem::create_directories(folder);
        return folder;
    }

private:
    std::filesystem::path Root;
    int Made = 0;
};

} // namespace

std::filesystem::path TemporaryFolder() {
    static TRunFolder run;
    return run.NewFolder();
}

int RunPgnExtract(const std::string& arguments) {
    return std::system((std::string(KORTALO_PGN_EXTRACT) + " " + arguments).c_str());
}
