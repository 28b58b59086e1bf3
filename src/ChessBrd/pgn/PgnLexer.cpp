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

bool IsMoveNumber(std::string_view token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), IsDigit);
}

class TPgnLexer {
public:
    explicit TPgnLexer(std::string_view text) : Text(text) {}

    std::vector<PgnGameText> Games() {
        while (SkipSpace()) {
            if (!ReadItem()) {
                SkipToNextTagLine();
                Open = false;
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
    std::vector<PgnGameText> Found;

    char Peek() const { return At < Text.size() ? Text[At] : '\0'; }
    bool AtLineStart() const { return At == 0 || Text[At - 1] == '\n'; }

    void Advance() {
        if (Text[At] == '\n')
            ++Line;
        ++At;
    }

    // False at the end of the text.
    bool SkipSpace() {
        while (At < Text.size()) {
            const char c = Text[At];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                Advance();
            else if (c == '%' && AtLineStart())
                SkipLine();
            else
                return true;
        }
        return false;
    }

    void SkipLine() {
        while (At < Text.size() && Text[At] != '\n')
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

    bool Fail(std::string message) {
        Game().Error = PgnSyntaxError{Line, std::move(message)};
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
        if (c == '(' || c == ')')
            return ReadVariationMark(c);
        if (c == '$')
            return SkipNag();
        if (c == '*' || IsSymbolStart(c))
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
            Open = false; // a tag after moves begins the next game
        PgnGameText& game = Game();
        Advance();
        SkipBlanks();
        PgnTag tag;
        while (IsSymbolStart(Peek()) || Peek() == '_')
            tag.Name += Text[At++];
        SkipBlanks();
        if (tag.Name.empty() || Peek() != '"')
            return Fail("a tag pair needs a name and a quoted value");
        Advance();
        while (Peek() != '"') {
            if (Peek() == '\\' && At + 1 < Text.size())
                Advance();
            if (Peek() == '\n' || At >= Text.size())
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

    // Move numbers and whatever a variation holds make no game of their own.
    bool ReadSymbol() {
        const int line = Line;
        std::string token;
        while (IsSymbolChar(Peek()) || Peek() == '*')
            token += Text[At++];
        if (IsMoveNumber(token) && Peek() == '.') {
            while (Peek() == '.')
                Advance();
            return true;
        }
        if (VariationDepth > 0)
            return true;
        PgnGameText& game = Game();
        InMovetext = true;
        if (std::find(Results.begin(), Results.end(), token) != Results.end()) {
            game.Result = token;
            Open = false;
            return true;
        }
        if (IsMoveNumber(token))
            return Fail("a number where a move belongs: " + token);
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
