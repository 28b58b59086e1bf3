#pragma once

// The text layer of PGN: splits a file into games, each with its tag pairs and the moves of its
// main line as written. Comments, variations (null moves in them too), NAGs, move numbers and
// escape lines are skipped; nothing here knows the rules. Standard library only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PgnTag {
    std::string Name;
    std::string Value;
};

struct PgnMoveToken {
    std::string San;
    int Line = 0;
};

struct PgnSyntaxError {
    int Line = 0;
    std::string Message;
};

struct PgnGameText {
    int FirstLine = 0;
    std::vector<PgnTag> Tags;
    std::vector<PgnMoveToken> Moves;
    std::string Result; // "1-0", "0-1", "1/2-1/2", "*", or empty when the text has none
    // The first problem in the game's text; the rest of the game is then skipped.
    std::optional<PgnSyntaxError> Error;

    // The tag's value, or empty when the game has no such tag.
    std::string Tag(std::string_view name) const;
};

// Every game of the text, in order. A problem in one game does not stop the next one, which
// begins at the next line that opens with a tag. CR, LF and CRLF each end a line, and a leading
// byte-order mark is no part of the text. A game's moves end at its result: what follows it
// before a blank line or the next tags is an error at the result's line.
std::vector<PgnGameText> SplitPgnGames(std::string_view text);
