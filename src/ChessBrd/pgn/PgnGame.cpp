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
char PromotionOf(const TChessGame& game, const MoveInfo& entry, int nextMove, bool nextWhite) {
    const char piece = game.BoardSlots()[entry.FromSq];
    const int toRow = (entry.ToSq - 1) / 8;
    if ((piece != 'P' && piece != 'p') || (toRow != 0 && toRow != 7))
        return 0;
    const std::string& after = game.RecordEntry(nextMove, nextWhite).Placement;
    return after.size() == 64
               ? char(std::toupper(static_cast<unsigned char>(after[entry.ToSq - 1])))
               : 'Q';
}

// The moves in SAN with their numbers, from the first position to the one on show.
std::vector<std::string> MoveTokens(const TChessGame& game, const FirstPosition& first) {
    std::vector<std::string> tokens;
    TChessGame walker = game;
    walker.GoToPosition(first.Move, first.White);
    int move = first.Move;
    bool white = first.White;
    if (!white)
        tokens.push_back(std::to_string(move) + "...");
    while (PositionOrder(move, white) < PositionOrder(game.ShownMove(), game.ShownWhite())) {
        const MoveInfo& entry = game.RecordEntry(move, white);
        const int nextMove = white ? move : move + 1;
        const GameMove played{entry.FromSq, entry.ToSq,
                              PromotionOf(walker, entry, nextMove, !white)};
        if (white)
            tokens.push_back(std::to_string(move) + ".");
        tokens.push_back(MoveToSan(walker, played));
        if (!PlayGameMove(walker, played))
            break;
        move = nextMove;
        white = !white;
    }
    return tokens;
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
    const bool onLastPosition =
        game.ShownMove() == game.LastMove() && game.ShownWhite() == game.LastWhite();
    if (!onLastPosition || (!game.GameOver() && game.HasLegalMove()))
        return "*";
    const bool mated = game.KingInCheck(game.WhiteToMove()) && !game.HasLegalMove() &&
                       !game.IsThreefoldRepetition();
    if (!mated)
        return "1/2-1/2";
    return game.WhiteToMove() ? "0-1" : "1-0";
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
