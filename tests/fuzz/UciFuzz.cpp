// Reads the bytes as lines of UCI input to one session, and checks that every answer is one the
// protocol knows, in printable text. A search runs only while the lines that follow it are read:
// the next command, or the end of the input, stops it.

#include "ChessBrd/engine/UciSession.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int FuzzDepth = 3;

void CheckAnswer(const std::string& line) {
    for (unsigned char c : line)
        if (c < 0x20 || c >= 0x7f) {
            std::fprintf(stderr, "unprintable byte %#x in an answer\n", c);
            std::abort();
        }
    constexpr std::array<std::string_view, 6> known = {"id ",     "option ", "uciok",
                                                       "readyok", "info ",   "bestmove "};
    for (std::string_view start : known)
        if (line.rfind(start, 0) == 0)
            return;
    std::fprintf(stderr, "unknown answer: %s\n", line.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TUciSession session(CheckAnswer, FuzzDepth, 1);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (!session.HandleLine(std::string(text.substr(start, end - start))))
            break;
        start = end + 1;
    }
    session.EndInput();
    return 0;
}
