#include "ChessBrd/pgn/PgnLexer.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 4> Results = {"1-0", "0-1", "1/2-1/2", "*"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSymbolStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c);
}

bool IsSymbolChar(char c) {
    return IsSymbolStart(c) || std::string_view("_+#=:-/!?").find(c) != std::string_view::npos;
}

// A tag name may hold every character of a PGN symbol, as in X-GNOME-BlackAI.
bool IsTagNameChar(char c) {
    return IsSymbolStart(c) || std::string_view("_+#=:-").find(c) != std::string_view::npos;
}

bool IsMoveNumber(std::string_view token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), IsDigit);
}

bool IsResult(std::string_view token) {
    return std::find(Results.begin(), Results.end(), token) != Results.end();
}

// Analysis exports pass a turn in a variation with "--" or "Z0"; a game cannot be played on
// from it.
bool IsNullMove(std::string_view token) {
    while (!token.empty() && std::string_view("+#!?").find(token.back()) != std::string_view::npos)
        token.remove_suffix(1);
    return token == "--" || token == "Z0";
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

class TPgnLexer {
public:
    explicit TPgnLexer(std::string_view text) : Text(text) {
        if (Text.starts_with(ByteOrderMark))
            Text.remove_prefix(ByteOrderMark.size());
    }

    std::vector<PgnGameText> Games() {
        while (SkipSpace()) {
            if (ResultLine > 0 && BlankLineCrossed)
                CloseGame();
            if (!ReadItem()) {
                SkipToNextTagLine();
                CloseGame();
            }
        }
        return std::move(Found);
    }

private:
    std::string_view Text;
    std::size_t At = 0;
    int Line = 1;
    int VariationDepth = 0;
    bool Open = false;       // a game is being read
    bool InMovetext = false; // its tags are behind it
    // The line of the result that ended the open game's moves; 0 before it. Only tags or a
    // blank line may follow it: more moves mean a result in the middle of the game.
    int ResultLine = 0;
    bool BlankLineCrossed = false; // by the last SkipSpace
    std::vector<PgnGameText> Found;

    char Peek(std::size_t ahead = 0) const {
        return At + ahead < Text.size() ? Text[At + ahead] : '\0';
    }
    bool AtLineStart() const { return At == 0 || IsLineEnd(Text[At - 1]); }

    // CR, LF and CRLF each end a line.
    void Advance() {
        if (Text[At] == '\n' || (Text[At] == '\r' && Peek(1) != '\n'))
            ++Line;
        ++At;
    }

    // False at the end of the text.
    bool SkipSpace() {
        BlankLineCrossed = false;
        int lineEnds = 0;
        while (At < Text.size()) {
            const char c = Text[At];
            if (c == ' ' || c == '\t' || IsLineEnd(c)) {
                const int line = Line;
                Advance();
                lineEnds += Line - line;
                BlankLineCrossed = BlankLineCrossed || lineEnds >= 2;
            } else if (c == '%' && AtLineStart()) {
                SkipLine();
                lineEnds = 0;
            } else {
                return true;
            }
        }
        return false;
    }

    void SkipLine() {
        while (At < Text.size() && !IsLineEnd(Text[At]))
            Advance();
    }

    void SkipToNextTagLine() {
        while (At < Text.size() && !(Text[At] == '[' && AtLineStart()))
            Advance();
        VariationDepth = 0;
    }

    PgnGameText& Game() {
        if (!Open) {
            Found.emplace_back();
            Found.back().FirstLine = Line;
            Open = true;
            InMovetext = false;
            VariationDepth = 0;
        }
        return Found.back();
    }

    void CloseGame() {
        Open = false;
        ResultLine = 0;
    }

    bool Fail(std::string message) { return FailAt(Line, std::move(message)); }

    bool FailAt(int line, std::string message) {
        Game().Error = PgnSyntaxError{line, std::move(message)};
        return false;
    }

    // One tag pair, comment, variation mark, NAG, move number, result or move; false after a
    // problem, which is then recorded in the game.
    bool ReadItem() {
        const char c = Peek();
        if (c == '[')
            return ReadTag();
        if (c == '{')
            return SkipComment();
        if (c == ';') {
            SkipLine();
            return true;
        }
        if (ResultLine > 0)
            return FailAt(ResultLine, "a result in the middle of the moves: " + Game().Result);
        if (c == '(' || c == ')')
            return ReadVariationMark(c);
        if (c == '$')
            return SkipNag();
        if (c == '*' || IsSymbolStart(c) || (c == '-' && Peek(1) == '-'))
            return ReadSymbol();
        if (c == '!' || c == '?') {
            while (Peek() == '!' || Peek() == '?')
                Advance();
            return true;
        }
        if (c == '.')
            return Fail("a move number's period stands alone");
        return Fail("unexpected character");
    }

    bool ReadTag() {
        if (Open && VariationDepth > 0)
            return Fail("a tag pair inside a variation");
        if (Open && InMovetext)
            CloseGame(); // a tag after moves begins the next game
        PgnGameText& game = Game();
        Advance();
        SkipBlanks();
        PgnTag tag;
        if (IsSymbolStart(Peek()) || Peek() == '_')
            while (IsTagNameChar(Peek()))
                tag.Name += Text[At++];
        SkipBlanks();
        if (tag.Name.empty() || Peek() != '"')
            return Fail("a tag pair needs a name and a quoted value");
        Advance();
        while (Peek() != '"') {
            if (Peek() == '\\' && At + 1 < Text.size())
                Advance();
            if (IsLineEnd(Peek()) || At >= Text.size())
                return Fail("a tag's value is not closed");
            tag.Value += Text[At];
            Advance();
        }
        Advance();
        SkipBlanks();
        if (Peek() != ']')
            return Fail("a tag pair is not closed with ]");
        Advance();
        game.Tags.push_back(std::move(tag));
        return true;
    }

    void SkipBlanks() {
        while (Peek() == ' ' || Peek() == '\t')
            Advance();
    }

    // An unclosed comment would swallow the games after it: the search for the next game
    // starts right after the brace instead.
    bool SkipComment() {
        const std::size_t openedAt = At;
        const int openedLine = Line;
        while (At < Text.size() && Text[At] != '}')
            Advance();
        if (At >= Text.size()) {
            At = openedAt + 1;
            Line = openedLine;
            return Fail("a comment { is not closed");
        }
        Advance();
        return true;
    }

    bool ReadVariationMark(char c) {
        if (Open)
            InMovetext = true;
        Advance();
        if (c == '(') {
            ++VariationDepth;
            return true;
        }
        if (VariationDepth == 0)
            return Fail("a variation closed with ) that was never opened");
        --VariationDepth;
        return true;
    }

    bool SkipNag() {
        Advance();
        if (!IsDigit(Peek()))
            return Fail("a $ without a number");
        while (IsDigit(Peek()))
            Advance();
        return true;
    }

    // The word that starts after the white space ahead, read without moving on.
    std::string_view WordAhead() const {
        std::size_t from = At;
        while (from < Text.size() &&
               std::string_view(" \t\r\n").find(Text[from]) != std::string_view::npos)
            ++from;
        std::size_t to = from;
        while (to < Text.size() && IsSymbolChar(Text[to]))
            ++to;
        return Text.substr(from, to - from);
    }

    // "12 Nf3" numbers the move as "12. Nf3" does; a number that no move follows is misplaced.
    bool MoveFollows() const {
        const std::string_view word = WordAhead();
        return (word.starts_with("--") || (!word.empty() && IsSymbolStart(word.front()))) &&
               !IsMoveNumber(word) && !IsResult(word);
    }

    // "exd6 e.p." names the en passant capture that "exd6" already is.
    bool SkipEnPassantMark(std::string_view token) {
        if (token != "e" || Text.substr(At, 3) != ".p.")
            return false;
        for (int i = 0; i < 3; ++i)
            Advance();
        return true;
    }

    // Move numbers and whatever a variation holds make no game of their own.
    bool ReadSymbol() {
        const int line = Line;
        std::string token;
        while (IsSymbolChar(Peek()) || Peek() == '*')
            token += Text[At++];
        if (SkipEnPassantMark(token))
            return true;
        if (IsMoveNumber(token) && Peek() == '.') {
            while (Peek() == '.')
                Advance();
            return true;
        }
        if (IsMoveNumber(token) && MoveFollows())
            return true;
        if (VariationDepth > 0)
            return true;
        PgnGameText& game = Game();
        InMovetext = true;
        if (IsResult(token)) {
            game.Result = token;
            ResultLine = line;
            return true;
        }
        if (IsMoveNumber(token))
            return Fail("a number where a move belongs: " + token);
        if (IsNullMove(token))
            return FailAt(line, "a null move in the main line: " + token);
        game.Moves.push_back({token, line});
        return true;
    }
};

} // namespace

std::string PgnGameText::Tag(std::string_view name) const {
    for (const PgnTag& tag : Tags)
        if (tag.Name == name)
            return tag.Value;
    return {};
}

std::vector<PgnGameText> SplitPgnGames(std::string_view text) {
    return TPgnLexer(text).Games();
}
