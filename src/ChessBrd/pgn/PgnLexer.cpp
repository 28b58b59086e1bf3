/*
 * Cuts PGN text into games in a single forward pass, without checking moves against the rules.
 * NextGame reads one item at a time, and the items fill the game at the back of Found while Open
 * is set. A problem is recorded in the game it occurs in, or in a new one if none is open, and
 * reading resumes at the next line that starts with a tag. Reads past the text go through InView,
 * which notes that the end was met, so a caller holding only part of a file can tell that a game
 * may be incomplete.
 */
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
    // all_of is true for an empty range, so an empty token has to be ruled out first.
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

bool IsWhiteSpace(char c) {
    return std::string_view(" \t\r\n\f\v").find(c) != std::string_view::npos;
}

std::string WithSpacesRunTogether(std::string_view text) {
    std::string joined;
    for (char c : text) {
        if (!IsWhiteSpace(c))
            joined += c;
        else if (!joined.empty() && joined.back() != ' ')
            joined += ' ';
    }
    if (!joined.empty() && joined.back() == ' ')
        joined.pop_back();
    return joined;
}

// The NAG that a move's suffix stands for; 0 for a suffix that stands for none.
int NagOfSuffix(std::string_view suffix) {
    constexpr std::array<std::string_view, 6> Suffixes = {"!", "?", "!!", "??", "!?", "?!"};
    const auto found = std::find(Suffixes.begin(), Suffixes.end(), suffix);
    // The order of Suffixes gives the number: "!" at index 0 is 1 and "!?" at index 4 is 5.
    return found == Suffixes.end() ? 0 : int(found - Suffixes.begin()) + 1;
}

constexpr int LargestNag = 255;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

// When the text is a later part of a file, Start is npos, so no position equals it and AtLineStart
// looks at the character before At. Such a start must therefore have At of at least 1, with that
// character kept in the text.
TPgnLexer::TPgnLexer(std::string_view text, PgnLexerStart start)
    : Text(text), Start(start.TextStart && text.starts_with(ByteOrderMark) ? ByteOrderMark.size()
                        : start.TextStart                                  ? 0
                                          : std::string_view::npos),
      At(start.TextStart ? Start : start.At), Line(start.Line),
      VariationDepth(start.VariationDepth) {}

std::optional<PgnGameText> TPgnLexer::NextGame() {
    // A game is complete once the next one has begun, or at the end of the text.
    while (Found.size() < 2 && SkipSpace())
        ReadNextItem();
    if (Found.empty())
        return std::nullopt;
    PgnGameText game = std::move(Found.front());
    // If a second game was found it moves to the front and is still the back, so an open game goes
    // on being filled by the next call.
    Found.erase(Found.begin());
    return game;
}

void TPgnLexer::ReadNextItem() {
    // Only a blank line after the result lets untagged moves start another game; without one,
    // ReadItem reports a result in the middle of the moves.
    if (ResultLine > 0 && BlankLineCrossed)
        CloseGame();
    // Taken before the item is read, since opening a game resets VariationDepth; a later reading
    // from this start needs the depth as it was outside the game.
    ItemStart = {At, Line, VariationDepth, false};
    const std::size_t gamesBefore = Found.size();
    const bool read = ReadItem();
    if (Found.size() > gamesBefore)
        StartGameAt(NumberBeforeGame.value_or(ItemStart));
    // The skip comes before End is set, so a failed game's range covers the text passed over.
    // Closing comes last because End is written only while the game is open.
    if (!read)
        SkipToNextTagLine();
    if (Open) {
        Found.back().End = At;
        NumberBeforeGame.reset();
    }
    if (!read)
        CloseGame();
}

void TPgnLexer::StartGameAt(const PgnLexerStart& start) {
    PgnGameText& game = Found.back();
    game.Begin = start.At;
    game.BeginLine = start.Line;
    game.BeginDepth = start.VariationDepth;
}

bool TPgnLexer::InView(std::size_t at) const {
    if (at < Text.size())
        return true;
    // Set even by a mere look ahead, since what follows the text could have changed the decision.
    EndReached = true;
    return false;
}

char TPgnLexer::Peek(std::size_t ahead) const {
    // The '\0' given past the end matches no character the lexer looks for, so loops over Peek
    // stop there.
    return InView(At + ahead) ? Text[At + ahead] : '\0';
}
bool TPgnLexer::AtLineStart() const {
    return At == Start || IsLineEnd(Text[At - 1]);
}

// CR, LF and CRLF each end a line.
void TPgnLexer::Advance() {
    // In CRLF the CR adds nothing and the LF counts the line, so the pair is one line end. At must
    // be inside the text.
    if (Text[At] == '\n' || (Text[At] == '\r' && Peek(1) != '\n'))
        ++Line;
    ++At;
}

// False at the end of the text.
bool TPgnLexer::SkipSpace() {
    BlankLineCrossed = false;
    int lineEnds = 0;
    while (InView(At)) {
        const char c = Text[At];
        if (c == ' ' || c == '\t' || IsLineEnd(c)) {
            const int line = Line;
            Advance();
            // Two line ends with nothing but blanks between them make a blank line. An escape line
            // starting with % sets the count back to 0, so it is not itself taken for a blank one.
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

void TPgnLexer::SkipLine() {
    while (InView(At) && !IsLineEnd(Text[At]))
        Advance();
}

void TPgnLexer::SkipToNextTagLine() {
    // The test comes before the first step, so a tag that was refused for standing inside a
    // variation is found again and opens the next game.
    while (InView(At) && !(Text[At] == '[' && AtLineStart()))
        Advance();
    VariationDepth = 0;
}

PgnGameText& TPgnLexer::Game() {
    // Opening a game clears the depth, so a parenthesis left open before it cannot hide its moves.
    // The reference returned lasts only until Found grows or shrinks.
    if (!Open) {
        Found.emplace_back();
        Found.back().FirstLine = Line;
        Open = true;
        InMovetext = false;
        VariationDepth = 0;
    }
    return Found.back();
}

void TPgnLexer::CloseGame() {
    // The game stays in Found; only the next item that needs a game will open a new one.
    Open = false;
    ResultLine = 0;
}

bool TPgnLexer::Fail(std::string message) {
    return FailAt(Line, std::move(message));
}

bool TPgnLexer::FailAt(int line, std::string message) {
    // With no game open, Game() makes one to hold the error, so stray text shows up as a game of
    // its own.
    Game().Error = PgnSyntaxError{line, std::move(message)};
    return false;
}

// One tag pair, comment, variation mark, NAG, move number, result or move; false after a
// problem, which is then recorded in the game.
bool TPgnLexer::ReadItem() {
    const char c = Peek();
    if (c == '[')
        return ReadTag();
    if (c == '{')
        return ReadComment();
    if (c == ';')
        return ReadLineComment();
    // Tags and comments are tested earlier because they may follow a result: a tag starts the next
    // game, and a comment still joins the last move.
    if (ResultLine > 0)
        return FailAt(ResultLine, "a result in the middle of the moves: " + Game().Result);
    if (c == '(' || c == ')')
        return ReadVariationMark(c);
    if (c == '$')
        return ReadNag();
    if (c == '*' || IsSymbolStart(c) || (c == '-' && Peek(1) == '-'))
        return ReadSymbol();
    if (c == '!' || c == '?')
        return ReadSuffix();
    if (c == '.')
        return Fail("a move number's period stands alone");
    return Fail("unexpected character");
}

bool TPgnLexer::ReadTag() {
    if (Open && VariationDepth > 0)
        return Fail("a tag pair inside a variation");
    if (Open && InMovetext)
        CloseGame(); // a tag after moves begins the next game
    PgnGameText& game = Game();
    Advance();
    SkipBlanks();
    PgnTag tag;
    tag.Line = Line;
    if (IsSymbolStart(Peek()) || Peek() == '_')
        while (IsTagNameChar(Peek()))
            tag.Name += Text[At++];
    SkipBlanks();
    if (tag.Name.empty() || Peek() != '"')
        return Fail("a tag pair needs a name and a quoted value");
    Advance();
    while (Peek() != '"') {
        // The backslash is stepped over and the character after it taken as it is, so \" puts a
        // quote in the value instead of closing it. A line end is refused even after a backslash.
        if (Peek() == '\\' && InView(At + 1))
            Advance();
        if (IsLineEnd(Peek()) || !InView(At))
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

void TPgnLexer::SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t')
        Advance();
}

// Annotations belong to the main line of a game: those of a variation, or outside any game,
// are dropped.
bool TPgnLexer::InMainLine() const {
    return Open && VariationDepth == 0;
}

void TPgnLexer::KeepComment(std::string_view text) {
    std::string comment = WithSpacesRunTogether(text);
    if (!InMainLine() || comment.empty())
        return;
    PgnGameText& game = Found.back();
    (game.Moves.empty() ? game.Comments : game.Moves.back().Comments).push_back(std::move(comment));
}

void TPgnLexer::KeepNag(int nag) {
    if (InMainLine() && nag > 0 && !Found.back().Moves.empty())
        Found.back().Moves.back().Nags.push_back(nag);
}

// An unclosed comment would swallow the games after it: the search for the next game
// starts right after the brace instead.
bool TPgnLexer::ReadComment() {
    const std::size_t openedAt = At;
    const int openedLine = Line;
    while (InView(At) && Text[At] != '}')
        Advance();
    if (!InView(At)) {
        At = openedAt + 1;
        Line = openedLine;
        return Fail("a comment { is not closed");
    }
    KeepComment(Text.substr(openedAt + 1, At - openedAt - 1));
    Advance();
    return true;
}

bool TPgnLexer::ReadLineComment() {
    const std::size_t openedAt = At;
    SkipLine();
    KeepComment(Text.substr(openedAt + 1, At - openedAt - 1));
    return true;
}

bool TPgnLexer::ReadVariationMark(char c) {
    // Marks the moves as begun, so that a following tag opens a new game. Outside a game the depth
    // is still counted, but no game is opened.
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

// A number beyond the standard's range is read and dropped.
bool TPgnLexer::ReadNag() {
    Advance();
    if (!IsDigit(Peek()))
        return Fail("a $ without a number");
    int nag = 0;
    while (IsDigit(Peek())) {
        // The cap keeps a long row of digits from overflowing: $300 goes 3, 30, 256 and stays at
        // 256, which the test below drops.
        nag = std::min(10 * nag + (Peek() - '0'), LargestNag + 1);
        Advance();
    }
    KeepNag(nag <= LargestNag ? nag : 0);
    return true;
}

// A suffix apart from its move: "e4 !?".
bool TPgnLexer::ReadSuffix() {
    const std::size_t from = At;
    while (Peek() == '!' || Peek() == '?')
        Advance();
    KeepNag(NagOfSuffix(Text.substr(from, At - from)));
    return true;
}

// The word that starts after the white space ahead, read without moving on.
std::string_view TPgnLexer::WordAhead() const {
    std::size_t from = At;
    // Looking through InView matters when the text is cut after a number: the end is noted, and
    // the caller can read again with more text.
    while (InView(from) && std::string_view(" \t\r\n").find(Text[from]) != std::string_view::npos)
        ++from;
    std::size_t to = from;
    while (InView(to) && IsSymbolChar(Text[to]))
        ++to;
    return Text.substr(from, to - from);
}

// "12 Nf3" numbers the move as "12. Nf3" does; a number that no move follows is misplaced.
bool TPgnLexer::MoveFollows() const {
    const std::string_view word = WordAhead();
    // A number or result after the number does not count as a move, so "12 13 e4" is an error at
    // 12.
    return (word.starts_with("--") || (!word.empty() && IsSymbolStart(word.front()))) &&
           !IsMoveNumber(word) && !IsResult(word);
}

// "exd6 e.p." names the en passant capture that "exd6" already is.
bool TPgnLexer::SkipEnPassantMark(std::string_view token) {
    // The token is just "e" because a period is no symbol character, so the rest of the mark is
    // still ahead.
    if (token != "e" || !InView(At + 2) || Text.substr(At, 3) != ".p.")
        return false;
    for (int i = 0; i < 3; ++i)
        Advance();
    return true;
}

bool TPgnLexer::SkipMoveNumber() {
    // Remembers the first number met outside a game, so that in "1. e4" the game begins at the 1
    // and not at e4. ReadNextItem forgets it once a game is open.
    if (!Open && !NumberBeforeGame)
        NumberBeforeGame = ItemStart;
    while (Peek() == '.')
        Advance();
    return true;
}

// Move numbers and whatever a variation holds make no game of their own.
bool TPgnLexer::ReadSymbol() {
    const int line = Line;
    const std::size_t from = At;
    while (IsSymbolChar(Peek()) || Peek() == '*')
        ++At;
    const std::string_view token = Text.substr(from, At - from);
    // The order of these tests matters: numbers are skipped before a game could be opened for
    // them, and symbols in a variation are dropped before a result there could end the game.
    if (SkipEnPassantMark(token))
        return true;
    if (IsMoveNumber(token) && (Peek() == '.' || MoveFollows()))
        return SkipMoveNumber();
    if (VariationDepth > 0)
        return true;
    PgnGameText& game = Game();
    InMovetext = true;
    if (IsResult(token)) {
        game.Result = std::string(token);
        ResultLine = line;
        return true;
    }
    if (IsMoveNumber(token))
        return Fail("a number where a move belongs: " + std::string(token));
    if (IsNullMove(token))
        return FailAt(line, "a null move in the main line: " + std::string(token));
    // "e4!?" is cut at 2 into the move "e4" and the suffix "!?", kept as NAG 5. The move must be
    // added first, as KeepNag attaches to the last one.
    const std::size_t suffix = token.find_last_not_of("!?") + 1;
    game.Moves.push_back({std::string(token.substr(0, suffix)), line, {}, {}});
    KeepNag(NagOfSuffix(token.substr(suffix)));
    return true;
}

const PgnTag* PgnGameText::FindTag(std::string_view name) const {
    // The first of several tags with the same name wins. The pointer is into Tags and holds only
    // while they are unchanged.
    for (const PgnTag& tag : Tags)
        if (tag.Name == name)
            return &tag;
    return nullptr;
}

std::string PgnGameText::Tag(std::string_view name) const {
    const PgnTag* tag = FindTag(name);
    // A missing tag and an empty one look alike here; FindTag tells them apart.
    return tag ? tag->Value : std::string();
}

std::vector<PgnGameText> SplitPgnGames(std::string_view text) {
    std::vector<PgnGameText> games;
    TPgnLexer lexer(text);
    // Games with errors are returned too, in text order, so the caller has to look at Error.
    while (std::optional<PgnGameText> game = lexer.NextGame())
        games.push_back(std::move(*game));
    return games;
}
