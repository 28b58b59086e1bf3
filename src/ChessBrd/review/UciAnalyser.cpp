/*
 * Evaluates game positions with an external UCI engine through the line channel in Process. Start
 * must succeed first: it trades "uci" for "uciok" and "isready" for "readyok". Each Analyse call
 * then sends the position and a "go" command, keeps the latest exact score from the "info" lines,
 * and finishes at "bestmove". Scores are turned to White's view, and the best move is accepted
 * only if it is legal in the game.
 */
#include "ChessBrd/review/UciAnalyser.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

namespace {

// An engine gets this long to answer "uci" and "isready", and this long beyond its move time
// (or at all, for a depth) to answer "go".
constexpr auto AnswerTimeout = std::chrono::seconds(10);
constexpr auto DepthSearchTimeout = std::chrono::seconds(120);

std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The whole word must be a number that fits an int: "12x" gives nothing.
std::optional<int> NumberOf(const std::string& word) {
    int value = 0;
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (problem != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// "position fen" with the game's first position and every move since, so that the engine knows
// which positions it would repeat.
std::string PositionCommand(const TChessGame& game) {
    // The record holds a position once a move has been made from it.
    if (game.CurrentPly() == game.FirstPly())
        return "position fen " + FenOfGame(game);
    // The first record entry holds the board before the first move, so the FEN built from it and
    // the moves replayed below lead to the current position.
    const MoveInfo& first = game.RecordEntry(game.FirstPly());
    std::string command = "position fen " +
                          ToFen({first.Placement, game.FirstWhite(), first.Castling,
                                 first.EnPassantSq, first.HalfMoveClock, game.FirstMove()}) +
                          " moves";
    for (Ply ply = game.FirstPly(); ply < game.CurrentPly(); ++ply)
        command += ' ' + MoveName(game.RecordEntry(ply).Move);
    return command;
}

// The score of an "info" line that gives an exact one, from the side to move's view.
std::optional<PositionEval> ScoreOfInfo(const std::vector<std::string>& words) {
    const auto score = std::find(words.begin(), words.end(), "score");
    // The score needs two words after it, its kind and its number, as in "score cp 35".
    if (score == words.end() || words.end() - score < 3)
        return std::nullopt;
    // A bound only says that the true score lies beyond the number, so such a line is passed over.
    if (std::find(words.begin(), words.end(), "lowerbound") != words.end() ||
        std::find(words.begin(), words.end(), "upperbound") != words.end())
        return std::nullopt;
    const std::optional<int> value = NumberOf(score[2]);
    if (!value)
        return std::nullopt;
    if (score[1] == "cp")
        return PositionEval::OfCentipawns(*value);
    // The sign tells who mates, and "mate 0" has none.
    if (score[1] == "mate" && *value != 0)
        return PositionEval::OfMateIn(*value);
    return std::nullopt;
}

// May be zero or negative once the deadline has passed; ReadLine then still hands out lines it has
// buffered.
std::chrono::milliseconds TimeLeft(std::chrono::steady_clock::time_point deadline) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                 std::chrono::steady_clock::now());
}

// With Black to move, "cp 35" is good for Black and becomes -35; a mate count changes sign the
// same way.
PositionEval FromWhitesView(PositionEval eval, bool whiteToMove) {
    if (!whiteToMove)
        eval.Value = -eval.Value;
    return eval;
}

// The legal move the coordinate text names, or nothing.
std::optional<Move> LegalMoveNamed(const TChessGame& game, const std::string& text) {
    // Comparing names with the legal moves checks the text's form and the move's legality at once,
    // and yields the game's own Move.
    for (const Move& move : game.LegalMovesByRules())
        if (MoveName(move) == text)
            return move;
    return std::nullopt;
}

} // namespace

TUciAnalyser::TUciAnalyser(UciSearchLimit limit) : Limit(limit) {}

bool TUciAnalyser::Start(const std::string& program, std::string& error) {
    // The program's name stands in until an "id name" line brings a better one.
    Name = program;
    if (!Process.Start(program, error))
        return false;
    // A failed write is treated like silence, so both end in the same error.
    const bool asked = Process.WriteLine("uci");
    while (true) {
        const std::optional<std::string> line =
            asked ? Process.ReadLine(AnswerTimeout) : std::nullopt;
        if (!line) {
            error = program + " did not answer as a UCI engine";
            return false;
        }
        // The prefix is 8 characters long, so the rest of the line is the name.
        if (line->starts_with("id name "))
            Name = line->substr(8);
        if (*line == "uciok")
            break;
    }
    // An engine that no longer reads is found by the answer that does not come.
    Process.WriteLine("ucinewgame");
    Process.WriteLine("isready");
    return WaitFor("readyok", error);
}

// Other lines are skipped, and each of them starts the timeout afresh.
bool TUciAnalyser::WaitFor(const std::string& answer, std::string& error) {
    while (const std::optional<std::string> line = Process.ReadLine(AnswerTimeout))
        if (*line == answer)
            return true;
    error = Name + " stopped answering";
    return false;
}

// Here, in GoCommand and in SearchTimeout a positive move time wins over the depth; the three must
// agree, or the description or the wait would not fit the search.
std::string TUciAnalyser::Description() const {
    if (Limit.MoveTimeMs > 0)
        return Name + ", " + std::to_string(Limit.MoveTimeMs) + " ms a position";
    return Name + ", depth " + std::to_string(Limit.Depth);
}

std::string TUciAnalyser::GoCommand() const {
    if (Limit.MoveTimeMs > 0)
        return "go movetime " + std::to_string(Limit.MoveTimeMs);
    return "go depth " + std::to_string(Limit.Depth);
}

std::chrono::milliseconds TUciAnalyser::SearchTimeout() const {
    // For 200 ms a position the wait is 10.2 seconds.
    if (Limit.MoveTimeMs > 0)
        return std::chrono::milliseconds(Limit.MoveTimeMs) + AnswerTimeout;
    return DepthSearchTimeout;
}

std::optional<PositionAnalysis> TUciAnalyser::Analyse(const TChessGame& game, std::string& error) {
    if (!Process.WriteLine(PositionCommand(game)) || !Process.WriteLine(GoCommand())) {
        error = Name + " has ended";
        return std::nullopt;
    }
    std::optional<PositionEval> eval;
    // One deadline covers the whole search, so a steady flow of "info" lines cannot prolong it.
    const auto deadline = std::chrono::steady_clock::now() + SearchTimeout();
    while (const std::optional<std::string> line = Process.ReadLine(TimeLeft(deadline))) {
        const std::vector<std::string> words = WordsOf(*line);
        if (words.size() < 2)
            continue;
        if (words[0] == "info") {
            // A later score replaces the earlier one, while a line without an exact score leaves
            // it standing.
            if (const std::optional<PositionEval> score = ScoreOfInfo(words))
                eval = score;
            continue;
        }
        if (words[0] != "bestmove")
            continue;
        const std::optional<Move> best = LegalMoveNamed(game, words[1]);
        // A result needs both a legal move and at least one exact score received before it.
        if (!best || !eval) {
            error = Name + " gave no score or no legal move";
            return std::nullopt;
        }
        return PositionAnalysis{FromWhitesView(*eval, game.WhiteToMove()), best};
    }
    error = Name + " stopped answering";
    return std::nullopt;
}
