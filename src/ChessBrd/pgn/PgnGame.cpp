#include "ChessBrd/pgn/PgnGame.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"
#include "ChessBrd/pgn/San.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <vector>

namespace {

constexpr std::size_t LineLimit = 79;

// Where the written game begins: the first recorded position. A game that Black began has no
// White position before it, and a game without moves only the position on show.
struct FirstPosition {
    Ply At;
    FenPosition Fen;
};

FirstPosition FirstPositionOf(const TChessGame& game) {
    for (Ply ply = game.FirstPly(); ply < game.ShownPly(); ++ply) {
        const MoveInfo& entry = game.RecordEntry(ply);
        if (entry.Placement.size() == 64)
            return {ply,
                    {entry.Placement, WhiteOfPly(ply), entry.Castling, entry.EnPassantSq,
                     entry.HalfMoveClock, MoveOfPly(ply)}};
    }
    return {game.ShownPly(), game.FenFields()};
}

bool IsStandardStart(const FirstPosition& first) {
    return ToFen(first.Fen) == StartFen;
}

std::string TagLine(const std::string& name, const std::string& value) {
    std::string escaped;
    for (char c : value) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c == '\n' ? ' ' : c;
    }
    return "[" + name + " \"" + escaped + "\"]\n";
}

// The moves of the record from the first position to the one on show.
std::vector<Move> RecordedMoves(const TChessGame& game, const FirstPosition& first) {
    std::vector<Move> moves;
    for (Ply ply = first.At; ply < game.ShownPly(); ++ply)
        moves.push_back(game.RecordEntry(ply).Move);
    return moves;
}

// A comment as words, so that wrapping may break it between them. One that holds a "}", read
// from a comment to the line's end, is written as such a comment again.
void AppendComments(std::vector<std::string>& tokens, std::span<const std::string> comments) {
    for (const std::string& comment : comments) {
        if (comment.empty())
            continue;
        if (comment.find('}') != std::string::npos) {
            tokens.push_back(";" + comment);
            continue;
        }
        const std::size_t from = tokens.size();
        for (std::size_t start = 0; start < comment.size();) {
            const std::size_t end = std::min(comment.find(' ', start), comment.size());
            tokens.push_back(comment.substr(start, end - start));
            start = end + 1;
        }
        tokens[from] = '{' + tokens[from];
        tokens.back() += '}';
    }
}

void AppendNags(std::vector<std::string>& tokens, const std::vector<int>& nags) {
    for (int nag : nags) {
        // Appended rather than "$" + number, in which GCC 12 sees a false overlap.
        std::string token(1, '$');
        token += std::to_string(nag);
        tokens.push_back(std::move(token));
    }
}

// The moves in SAN with their numbers, from the first position to the one on show, the first
// of them with the annotations read with them. Black's move is numbered as well at the start
// and after a comment.
std::vector<std::string> MoveTokens(const TChessGame& game, const FirstPosition& first,
                                    const std::vector<Move>& moves,
                                    std::span<const std::string> leadingComments,
                                    std::span<const PgnAnnotatedMove> annotations) {
    std::vector<std::string> tokens;
    AppendComments(tokens, leadingComments);
    bool numberBlack = true;
    for (std::size_t index = 0; index < moves.size(); ++index) {
        const Ply ply = first.At + Ply(index);
        const bool white = WhiteOfPly(ply);
        const std::string san = RecordedMoveSan(game, ply);
        if (san.empty())
            break;
        if (white || numberBlack)
            tokens.push_back(std::to_string(MoveOfPly(ply)) + (white ? "." : "..."));
        tokens.push_back(san);
        numberBlack = false;
        if (index < annotations.size()) {
            AppendNags(tokens, annotations[index].Nags);
            AppendComments(tokens, annotations[index].Comments);
            numberBlack = !annotations[index].Comments.empty();
        }
    }
    return tokens;
}

// No sequence of legal moves can end in a mate: the kings alone, or with one knight or bishop,
// or with bishops that all stand on squares of one colour.
bool IsDeadPosition(const std::string& placement) {
    int knights = 0;
    int bishops = 0;
    bool onSquareColour[2] = {false, false};
    for (std::size_t i = 0; i < placement.size(); ++i) {
        switch (std::toupper(static_cast<unsigned char>(placement[i]))) {
        case ' ':
        case 'K':
            break;
        case 'N':
            ++knights;
            break;
        case 'B':
            ++bishops;
            onSquareColour[(i / 8 + i % 8) % 2] = true;
            break;
        default:
            return false;
        }
    }
    return knights + bishops <= 1 || (knights == 0 && !(onSquareColour[0] && onSquareColour[1]));
}

std::vector<PgnTag> RosterTags(const PgnHeader& header, const std::string& result) {
    return {{"Event", header.Event}, {"Site", header.Site},   {"Date", header.Date},
            {"Round", header.Round}, {"White", header.White}, {"Black", header.Black},
            {"Result", result}};
}

std::vector<PgnTag> HeaderTags(const PgnHeader& header, const std::string& result) {
    std::vector<PgnTag> tags = RosterTags(header, result);
    tags.insert(tags.end(), header.More.begin(), header.More.end());
    return tags;
}

bool HasTag(const std::vector<PgnTag>& tags, std::string_view name) {
    return std::any_of(tags.begin(), tags.end(),
                       [name](const PgnTag& tag) { return tag.Name == name; });
}

// The kept tags in their order, with the result written, and the roster's tags the game lacks
// where the roster's order puts them.
std::vector<PgnTag> KeptTags(const PgnKeptGame& kept, const std::string& result) {
    std::vector<PgnTag> tags = kept.Tags;
    std::size_t after = 0;
    for (const PgnTag& rosterTag : RosterTags(PgnHeader(), result)) {
        auto found = std::find_if(tags.begin(), tags.end(),
                                  [&](const PgnTag& tag) { return tag.Name == rosterTag.Name; });
        if (found == tags.end())
            found = tags.insert(tags.begin() + std::ptrdiff_t(after), rosterTag);
        if (found->Name == "Result")
            found->Value = result;
        after = std::size_t(found - tags.begin()) + 1;
    }
    return tags;
}

// A comment to the line's end ends its line.
std::string WrapTokens(const std::vector<std::string>& tokens) {
    std::string text;
    std::size_t lineLength = 0;
    bool lineEnded = false;
    for (const std::string& token : tokens) {
        if (lineLength > 0 && (lineEnded || lineLength + 1 + token.size() > LineLimit)) {
            text += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            text += ' ';
            ++lineLength;
        }
        text += token;
        lineLength += token.size();
        lineEnded = token.starts_with(';');
    }
    return text + '\n';
}

} // namespace

std::string RecordedMoveSan(const TChessGame& game, Ply ply) {
    const MoveInfo& entry = game.RecordEntry(ply);
    if (entry.Placement.size() != 64)
        return {};
    const TChessGame before =
        GameOfPosition({entry.Placement, WhiteOfPly(ply), entry.Castling, entry.EnPassantSq});
    if (!before.IsLegalByRules(entry.Move.From, entry.Move.To))
        return {};
    return MoveToSan(before, entry.Move);
}

PgnHeader HeaderOf(const PgnGameText& text) {
    PgnHeader header;
    for (auto [name, field] : {std::pair{"Event", &header.Event},
                               {"Site", &header.Site},
                               {"Date", &header.Date},
                               {"Round", &header.Round},
                               {"White", &header.White},
                               {"Black", &header.Black}})
        if (std::string value = text.Tag(name); !value.empty())
            *field = value;
    return header;
}

std::optional<TChessGame> ReplayPgnGame(const PgnGameText& text, PgnSyntaxError& error) {
    if (text.Error) {
        error = *text.Error;
        return std::nullopt;
    }
    TChessGame game;
    game.NewGame();
    std::string problem;
    if (const PgnTag* fen = text.FindTag("FEN");
        fen && !fen->Value.empty() && !SetUpGameFromFen(game, fen->Value, problem)) {
        error = {fen->Line, "the FEN tag holds no position: " + problem};
        return std::nullopt;
    }
    for (const PgnMoveToken& token : text.Moves) {
        std::string problem;
        const std::optional<Move> move = MoveFromSan(game, token.San, problem);
        if (!move) {
            error = {token.Line, problem};
            return std::nullopt;
        }
        game.MakeLegalMove(*move);
    }
    return game;
}

std::string PgnResult(const TChessGame& game) {
    const TChessGame position = GameOfPosition(game);
    if (!position.HasLegalMove()) {
        if (!position.KingInCheck(position.WhiteToMove()))
            return "1/2-1/2";
        return position.WhiteToMove() ? "0-1" : "1-0";
    }
    return game.IsThreefoldRepetition() || IsDeadPosition(game.Position()) ? "1/2-1/2" : "*";
}

namespace {

// The tags (a set-up game's position among them), then the moves and the result.
std::string WriteGame(const FirstPosition& first, const std::vector<PgnTag>& tags,
                      std::vector<std::string> moveTokens, const std::string& result) {
    std::string text;
    for (const PgnTag& tag : tags)
        text += TagLine(tag.Name, tag.Value);
    if (!IsStandardStart(first) && !HasTag(tags, "FEN"))
        text += TagLine("SetUp", "1") + TagLine("FEN", ToFen(first.Fen));
    moveTokens.push_back(result);
    // The blank line after the moves ends the game, so that files joined one after the other
    // read as their games.
    return text + "\n" + WrapTokens(moveTokens) + "\n";
}

// The Result tag's when it holds a result, else the one that ends the moves; a tag such as
// "?" cannot end the moves written.
std::string ResultRead(const PgnGameText& text) {
    for (const std::string& result : {text.Tag("Result"), text.Result})
        if (result == "1-0" || result == "0-1" || result == "1/2-1/2" || result == "*")
            return result;
    return "*";
}

// How many moves, from the first, are the ones read.
std::size_t MovesAsRead(const std::vector<Move>& moves, const PgnKeptGame& kept) {
    const auto firstOther = std::mismatch(
        moves.begin(), moves.end(), kept.Moves.begin(), kept.Moves.end(),
        [](const Move& move, const PgnAnnotatedMove& read) { return move == read.Move; });
    return std::size_t(firstOther.first - moves.begin());
}

} // namespace

std::string WritePgnGame(const TChessGame& game, const PgnHeader& header) {
    const std::string result = PgnResult(game);
    const FirstPosition first = FirstPositionOf(game);
    return WriteGame(first, HeaderTags(header, result),
                     MoveTokens(game, first, RecordedMoves(game, first), {}, {}), result);
}

PgnKeptGame KeptGameOf(const PgnGameText& text, const TChessGame& replayed) {
    PgnKeptGame kept{text.Tags, ResultRead(text), text.Comments, {}};
    const std::vector<Move> moves = RecordedMoves(replayed, FirstPositionOf(replayed));
    for (std::size_t ply = 0; ply < moves.size() && ply < text.Moves.size(); ++ply)
        kept.Moves.push_back({moves[ply], text.Moves[ply].Nags, text.Moves[ply].Comments});
    return kept;
}

std::string WritePgnGame(const TChessGame& game, const PgnKeptGame& kept) {
    const FirstPosition first = FirstPositionOf(game);
    const std::vector<Move> moves = RecordedMoves(game, first);
    const std::size_t asRead = MovesAsRead(moves, kept);
    const bool gameAsRead = asRead == moves.size() && asRead == kept.Moves.size();
    const std::string result = gameAsRead ? kept.Result : PgnResult(game);
    return WriteGame(
        first, KeptTags(kept, result),
        MoveTokens(game, first, moves, kept.Comments, std::span(kept.Moves).first(asRead)), result);
}
