#include "support/Stockfish.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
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
    std::map<std::string, std::uint64_t> counts;
    std::string stockfish = StockfishCommand();
    if (stockfish.empty())
        return counts;

    // The commands go through a file so that no part of the position reaches a shell.
    char scriptName[] = "/tmp/kortalo-stockfish-XXXXXX";
    int fd = mkstemp(scriptName);
    if (fd < 0)
        return counts;
    close(fd);
    {
        std::ofstream script(scriptName);
        script << "position fen " << fen << "\ngo perft " << depth << "\nquit\n";
    }
    std::string command = stockfish + " < " + scriptName;
    if (FILE* output = popen(command.c_str(), "r")) {
        static const std::regex line(R"(^([a-h][1-8][a-h][1-8][qrbn]?): (\d+))");
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, output)) {
            std::cmatch match;
            if (std::regex_search(buffer, match, line))
                counts[match[1].str()] = std::stoull(match[2].str());
        }
        pclose(output);
    }
    std::remove(scriptName);
    return counts;
}
