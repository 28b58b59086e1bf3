// Builds the table of named positions from the opening list's files: each line's moves are
// replayed from the start position by the game's own rules, and the source of a sorted array
// of position keys with their ECO code and name is written. A position that two lines reach
// keeps the name of the one that comes first in the files as given (a..e).
//
// Usage: kortalo-opening-table OUTPUT.cpp LIST.tsv...

#include "ChessBrd/openings/OpeningLine.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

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

// Adds the file's lines to those read so far; false after telling what went wrong.
bool AddFile(const char* path, std::vector<OpeningLine>& lines) {
    std::string error;
    const auto read = ReadOpeningLines(FileText(path), error);
    if (!read) {
        std::fprintf(stderr, "%s: %s\n", path, error.c_str());
        return false;
    }
    lines.insert(lines.end(), read->begin(), read->end());
    return true;
}

std::string TableSource(const std::vector<NamedPosition>& named) {
    std::string source =
        "// Made by kortalo-opening-table from the opening list; not to be edited.\n"
        "#include \"ChessBrd/openings/OpeningTable.h\"\n\n"
        "namespace {\n\nconstexpr OpeningEntry Entries[] = {\n";
    for (const NamedPosition& position : named)
        source += "    {" + Quoted(position.Key) + ", " + Quoted(position.Eco) + ", " +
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
    std::vector<OpeningLine> lines;
    for (int file = 2; file < argc; ++file)
        if (!AddFile(argv[file], lines))
            return 1;
    std::string error;
    const auto named = NamedPositions(lines, error);
    if (!named) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::ofstream output(argv[1], std::ios::binary);
    output << TableSource(*named);
    return output.good() ? 0 : 1;
}
