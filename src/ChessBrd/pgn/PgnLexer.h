#pragma once

// The text layer of PGN: splits a file into games, each with its tag pairs and the moves of its
// main line as written, with the comments and NAGs that follow each of them. Variations (null
// moves in them too), with their comments and NAGs, move numbers and escape lines are skipped;
// nothing here knows the rules. Standard library only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PgnTag {
    std::string Name;
    std::string Value;
    int Line = 0; // where the tag stands in its file, counted from 1
};

struct PgnMoveToken {
    std::string San; // as written, without a !/? suffix: that is one of the NAGs
    int Line = 0;
    // $1 to $6 stand for the suffixes !, ?, !!, ??, !? and ?!.
    std::vector<int> Nags;
    // Each comment's text with its runs of white space made one space, as a writer may wrap it.
    std::vector<std::string> Comments;
};

struct PgnSyntaxError {
    int Line = 0;
    std::string Message;
};

struct PgnGameText {
    int FirstLine = 0;
    // The game's bytes in the text, from its first tag or move to the end of its last item (of
    // its skipped rest, for a game with an error): what replacing the game alone replaces.
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::vector<PgnTag> Tags;
    std::vector<std::string> Comments; // before the first move
    std::vector<PgnMoveToken> Moves;
    std::string Result; // "1-0", "0-1", "1/2-1/2", "*", or empty when the text has none
    // The first problem in the game's text; the rest of the game is then skipped.
    std::optional<PgnSyntaxError> Error;

    // The tag's value, or empty when the game has no such tag.
    std::string Tag(std::string_view name) const;
    // The first tag of the name, or none.
    const PgnTag* FindTag(std::string_view name) const;
};

// Every game of the text, in order. A problem in one game does not stop the next one, which
// begins at the next line that opens with a tag. CR, LF and CRLF each end a line, and a leading
// byte-order mark is no part of the text. A game's moves end at its result: what follows it
// before a blank line or the next tags is an error at the result's line.
std::vector<PgnGameText> SplitPgnGames(std::string_view text);
