// Builds the table of named positions from the opening list's files: each line's moves are
// replayed from the start position by the game's own rules, and the source of a sorted array
// of position keys with their ECO code and name is written. A position that two lines reach
// keeps the name of the one that comes first in the files, a..e, as the list orders them.
//
// Usage: kortalo-opening-table OUTPUT.cpp LIST.tsv...

#include "ChessBrd/openings/OpeningKey.h"
#include "ChessBrd/openings/OpeningLine.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

struct NamedPosition {
    std::string Eco;
    std::string Name;
};

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string FileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Adds the file's positions to those named so far; false after telling what went wrong.
bool AddFile(const char* path, std::map<std::string, NamedPosition>& named) {
    std::string error;
    const auto lines = ReadOpeningLines(FileText(path), error);
    if (!lines) {
        std::fprintf(stderr, "%s: %s\n", path, error.c_str());
        return false;
    }
    for (const OpeningLine& line : *lines) {
        const auto position = PositionAfterMoves(line.Moves, error);
        if (!position) {
            std::fprintf(stderr, "%s: %s: %s\n", path, line.Name.c_str(), error.c_str());
            return false;
        }
        named.try_emplace(OpeningKey(*position), NamedPosition{line.Eco, line.Name});
    }
    return true;
}

std::string TableSource(const std::map<std::string, NamedPosition>& named) {
    std::string source =
        "// Made by kortalo-opening-table from the opening list; not to be edited.\n"
        "#include \"ChessBrd/openings/OpeningTable.h\"\n\n"
        "namespace {\n\nconstexpr OpeningEntry Entries[] = {\n";
    for (const auto& [key, position] : named)
        source += "    {" + Quoted(key) + ", " + Quoted(position.Eco) + ", " +
                  Quoted(position.Name) + "},\n";
    return source + "};\n\n} // namespace\n\n"
                    "std::span<const OpeningEntry> BuiltinOpeningEntries() {\n"
                    "    return Entries;\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: kortalo-opening-table OUTPUT.cpp LIST.tsv...\n", stderr);
        return 2;
    }
    std::map<std::string, NamedPosition> named;
    for (int file = 2; file < argc; ++file)
        if (!AddFile(argv[file], named))
            return 1;
    std::ofstream output(argv[1], std::ios::binary);
    output << TableSource(named);
    return output.good() ? 0 : 1;
}
