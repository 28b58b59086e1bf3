/*
 * Runs Stockfish as a separate process for each query and parses what it prints. The callers build
 * a script of UCI commands, RunStockfish feeds it in through a temporary file and collects the
 * output lines, and the callers pick the perft counts or the FEN out of them. A failure to start
 * yields no lines and so an empty result.
 */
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

// Stockfish's lines of output for the commands of the script; none when it cannot be run.
std::vector<std::string> RunStockfish(const std::string& commands) {
    std::vector<std::string> lines;
    std::string stockfish = StockfishCommand();
    if (stockfish.empty())
        return lines;
    // The commands go through a file so that no part of the position reaches a shell.
    char scriptName[] = "/tmp/kortalo-stockfish-XXXXXX";
    // This replaces the X's in scriptName with a unique name and creates the file, which is then
    // written by name.
    int fd = mkstemp(scriptName);
    if (fd < 0)
        return lines;
    close(fd);
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the shell opens it.
    std::ofstream(scriptName) << commands << "quit\n";
    std::string command = stockfish + " < " + scriptName;
    if (FILE* output = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, output))
            lines.emplace_back(buffer);
        pclose(output);
    }
    std::remove(scriptName);
    return lines;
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
    std::string script;
    for (const std::string& fen : fens)
        script += "position fen " + fen + "\ngo perft " + std::to_string(depth) + "\n";
    // Each perft ends with its node total, so the totals separate the positions.
    static const std::regex line(R"(^([a-h][1-8][a-h][1-8][qrbn]?): (\d+))");
    std::vector<std::map<std::string, std::uint64_t>> results;
    std::map<std::string, std::uint64_t> counts;
    for (const std::string& output : RunStockfish(script)) {
        std::smatch match;
        // A line such as "e2e4: 20" adds one count. A position without legal moves still pushes an
        // empty map at its total, which keeps the results in step with fens.
        if (std::regex_search(output, match, line)) {
            counts[match[1].str()] = std::stoull(match[2].str());
        } else if (output.starts_with("Nodes searched")) {
            results.push_back(std::move(counts));
            counts.clear();
        }
    }
    return results;
}

std::string StockfishFenAfter(const std::string& fen, const std::string& moves) {
    // The 5 skips "Fen: ". If the last character to keep is at index L, the length is L - 5 + 1 =
    // L - 4, which drops the line end.
    for (const std::string& output :
         RunStockfish("position fen " + fen + " moves " + moves + "\nd\n"))
        if (output.starts_with("Fen: "))
            return output.substr(5, output.find_last_not_of("\r\n") - 4);
    return {};
}
