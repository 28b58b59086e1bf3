#include "ChessBrd/pgn/PgnGame.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"
#include "ChessBrd/pgn/San.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t LineLimit = 79;

// Where the written game begins: the first recorded position. A game that Black began has no
// White position before it, and a game without moves only the position on show.
struct FirstPosition {
    int Move;
    bool White;
    FenPosition Fen;
};

FirstPosition FirstPositionOf(const TChessGame& game) {
    for (int move = game.FirstMove(), white = game.FirstWhite();
         PositionOrder(move, white) < PositionOrder(game.ShownMove(), game.ShownWhite());
         move += white ? 0 : 1, white = !white) {
        const MoveInfo& entry = game.RecordEntry(move, white);
        if (entry.Placement.size() == 64)
            return {move,
                    bool(white),
                    {entry.Placement, bool(white), entry.Castling, entry.EnPassantSq,
                     entry.HalfMoveClock, move}};
    }
    return {game.ShownMove(), game.ShownWhite(), game.FenFields()};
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

// The piece the pawn became, read off the position after the move.
char PromotionOf(const MoveInfo& entry, const MoveInfo& after) {
    const char piece = entry.Placement[entry.FromSq - 1];
    const int toRow = (entry.ToSq - 1) / 8;
    if ((piece != 'P' && piece != 'p') || (toRow != 0 && toRow != 7))
        return 0;
    return after.Placement.size() == 64
               ? char(std::toupper(static_cast<unsigned char>(after.Placement[entry.ToSq - 1])))
               : 'Q';
}

// The moves in SAN with their numbers, from the first position to the one on show. Each move
// is spelled in the position it was made from, taken alone from the record, so that a long
// game costs no more a move than a short one.
std::vector<std::string> MoveTokens(const TChessGame& game, const FirstPosition& first) {
    std::vector<std::string> tokens;
    int move = first.Move;
    bool white = first.White;
    if (!white)
        tokens.push_back(std::to_string(move) + "...");
    while (PositionOrder(move, white) < PositionOrder(game.ShownMove(), game.ShownWhite())) {
        const MoveInfo& entry = game.RecordEntry(move, white);
        const int nextMove = white ? move : move + 1;
        const TChessGame before =
            GameOfPosition({entry.Placement, white, entry.Castling, entry.EnPassantSq});
        if (!before.IsLegalMove(entry.FromSq, entry.ToSq))
            break;
        const GameMove played{entry.FromSq, entry.ToSq,
                              PromotionOf(entry, game.RecordEntry(nextMove, !white))};
        if (white)
            tokens.push_back(std::to_string(move) + ".");
        tokens.push_back(MoveToSan(before, played));
        move = nextMove;
        white = !white;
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

std::string WrapTokens(const std::vector<std::string>& tokens) {
    std::string text;
    std::size_t lineLength = 0;
    for (const std::string& token : tokens) {
        if (lineLength > 0 && lineLength + 1 + token.size() > LineLimit) {
            text += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            text += ' ';
            ++lineLength;
        }
        text += token;
        lineLength += token.size();
    }
    return text + '\n';
}

} // namespace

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
    if (const std::string fen = text.Tag("FEN");
        !fen.empty() && !SetUpGameFromFen(game, fen, problem)) {
        error = {text.FirstLine, "the FEN tag holds no position: " + problem};
        return std::nullopt;
    }
    for (const PgnMoveToken& token : text.Moves) {
        std::string problem;
        const std::optional<GameMove> move = MoveFromSan(game, token.San, problem);
        if (!move || !PlayGameMove(game, *move)) {
            error = {token.Line, problem};
            return std::nullopt;
        }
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

std::string WritePgnGame(const TChessGame& game, const PgnHeader& header) {
    const std::string result = PgnResult(game);
    std::string text = TagLine("Event", header.Event) + TagLine("Site", header.Site) +
                       TagLine("Date", header.Date) + TagLine("Round", header.Round) +
                       TagLine("White", header.White) + TagLine("Black", header.Black) +
                       TagLine("Result", result);
    const FirstPosition first = FirstPositionOf(game);
    if (!IsStandardStart(first))
        text += TagLine("SetUp", "1") + TagLine("FEN", ToFen(first.Fen));
    std::vector<std::string> tokens = MoveTokens(game, first);
    tokens.push_back(result);
    return text + "\n" + WrapTokens(tokens);
}
