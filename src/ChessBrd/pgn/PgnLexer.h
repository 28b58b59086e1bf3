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
    // How reading the game alone starts at Begin: on this line, and inside so many variations
    // that the text before the game left open.
    int BeginLine = 1;
    int BeginDepth = 0;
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

// Where a lexer starts in its text: at the text's start, or at a game's Begin in a part of a
// longer text, with the character before it in the part for telling a line's start.
struct PgnLexerStart {
    std::size_t At = 0;
    int Line = 1;
    int VariationDepth = 0;
    bool TextStart = true; // where a byte-order mark may stand
};

// Reads a text's games one by one, so that a file is read in parts, or one game of it alone.
class TPgnLexer {
public:
    explicit TPgnLexer(std::string_view text, PgnLexerStart start = {});

    // The next game once it is complete, which it is when the next one begins or the text
    // ends; nothing after the last.
    std::optional<PgnGameText> NextGame();
    // Whether reading looked at the end of the text: a part of a longer text may then have
    // read otherwise with what follows it.
    bool ReachedEnd() const { return EndReached; }

private:
    std::string_view Text;
    std::size_t Start; // after a byte-order mark; none in a part of a text
    std::size_t At;
    PgnLexerStart ItemStart;
    // A game without tags begins at the number of its first move, which opens no game itself.
    std::optional<PgnLexerStart> NumberBeforeGame;
    int Line;
    int VariationDepth;
    bool Open = false;       // a game is being read
    bool InMovetext = false; // its tags are behind it
    // The line of the result that ended the open game's moves; 0 before it. Only tags or a
    // blank line may follow it: more moves mean a result in the middle of the game.
    int ResultLine = 0;
    bool BlankLineCrossed = false; // by the last SkipSpace
    mutable bool EndReached = false;
    std::vector<PgnGameText> Found; // the open game last, a complete one before it

    void ReadNextItem();
    void StartGameAt(const PgnLexerStart& start);
    bool InView(std::size_t at) const;
    char Peek(std::size_t ahead = 0) const;
    bool AtLineStart() const;
    void Advance();
    bool SkipSpace();
    void SkipLine();
    void SkipToNextTagLine();
    PgnGameText& Game();
    void CloseGame();
    bool Fail(std::string message);
    bool FailAt(int line, std::string message);
    bool ReadItem();
    bool ReadTag();
    void SkipBlanks();
    bool InMainLine() const;
    void KeepComment(std::string_view text);
    void KeepNag(int nag);
    bool ReadComment();
    bool ReadLineComment();
    bool ReadVariationMark(char c);
    bool ReadNag();
    bool ReadSuffix();
    std::string_view WordAhead() const;
    bool MoveFollows() const;
    bool SkipEnPassantMark(std::string_view token);
    bool SkipMoveNumber();
    bool ReadSymbol();
};

// Every game of the text, in order. A problem in one game does not stop the next one, which
// begins at the next line that opens with a tag. CR, LF and CRLF each end a line, and a leading
// byte-order mark is no part of the text. A game's moves end at its result: what follows it
// before a blank line or the next tags is an error at the result's line.
std::vector<PgnGameText> SplitPgnGames(std::string_view text);
