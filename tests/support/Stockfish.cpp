#include "support/Stockfish.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string_view>
#include <unistd.h>

namespace {

std::string StockfishCommand() {
    for (const char* path : {"/usr/games/stockfish", "/usr/bin/stockfish"})
        if (access(path, X_OK) == 0)
            return path;
    return {};
}

} // namespace

bool StockfishAvailable() {
    return !StockfishCommand().empty();
}

std::map<std::string, std::uint64_t> StockfishDivide(const std::string& fen, int depth) {
    std::vector<std::map<std::string, std::uint64_t>> counts = StockfishDivideEach({fen}, depth);
    return counts.empty() ? std::map<std::string, std::uint64_t>() : counts.front();
}

std::vector<std::map<std::string, std::uint64_t>>
StockfishDivideEach(const std::vector<std::string>& fens, int depth) {
    std::vector<std::map<std::string, std::uint64_t>> results;
    std::string stockfish = StockfishCommand();
    if (stockfish.empty())
        return results;

    // The commands go through a file so that no part of the position reaches a shell.
    char scriptName[] = "/tmp/kortalo-stockfish-XXXXXX";
    int fd = mkstemp(scriptName);
    if (fd < 0)
        return results;
    close(fd);
    {
        std::ofstream script(scriptName);
        for (const std::string& fen : fens)
            script << "position fen " << fen << "\ngo perft " << depth << "\n";
        script << "quit\n";
    }
    std::string command = stockfish + " < " + scriptName;
    if (FILE* output = popen(command.c_str(), "r")) {
        // Each perft ends with its node total, so the totals separate the positions.
        static const std::regex line(R"(^([a-h][1-8][a-h][1-8][qrbn]?): (\d+))");
        std::map<std::string, std::uint64_t> counts;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, output)) {
            std::cmatch match;
            if (std::regex_search(buffer, match, line)) {
                counts[match[1].str()] = std::stoull(match[2].str());
            } else if (std::string_view(buffer).starts_with("Nodes searched")) {
                results.push_back(std::move(counts));
                counts.clear();
            }
        }
        pclose(output);
    }
    std::remove(scriptName);
    return results;
}
