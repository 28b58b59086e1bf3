// The review side of kortalo-tool: a game of a PGN file reviewed move by move with the review
// that the window runs, by the built-in engine or a UCI engine program.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/openings/OpeningBook.h"
#include "ChessBrd/pgn/PgnFile.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/review/BuiltInAnalyser.h"
#include "ChessBrd/review/GameReview.h"
#include "ChessBrd/review/UciAnalyser.h"
#include "Commands.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Deep enough to see a piece left hanging and the usual tactics, quick enough for a long game.
constexpr int BuiltInReviewDepth = 6;
// A UCI engine's time a position when the command names no depth or move time: a 40-move game
// has at most 81 positions, which Stockfish then reviews in under 20 s on two cores.
constexpr int UciReviewMoveTimeMs = 200;

// What the command line asks for. An empty Engine means the built-in one, and a Depth or
// MoveTimeMs that is not above 0 counts as not given.
struct ReviewOptions {
    std::string File;
    // Counted from 1, as the user types it.
    int Game = 1;
    std::string Engine;
    UciSearchLimit Limit;
};

// The whole text must be a number above 0: "12a", "0", "-3", "+3" and a value too large for int
// are refused. Refusing 0 leaves it free to mean that an option was not given.
bool ReadCount(const std::string& text, int& value) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size() && value > 0;
}

// Returns false for an unknown name as well as for a bad value. An empty program name is refused
// because it would silently select the built-in engine.
bool ReadOption(const std::string& name, const std::string& value, ReviewOptions& options) {
    if (name == "--game")
        return ReadCount(value, options.Game);
    if (name == "--depth")
        return ReadCount(value, options.Limit.Depth);
    if (name == "--movetime")
        return ReadCount(value, options.Limit.MoveTimeMs);
    if (name != "--engine" || value.empty())
        return false;
    options.Engine = value;
    return true;
}

std::optional<ReviewOptions> ReadOptions(const Arguments& arguments) {
    // A file followed by pairs of name and value makes an odd count, such as 3 for FILE --game 2.
    // An even count, zero included, fails here, so arguments[0] exists and the loop below can read
    // i + 1 without running past the end.
    if (arguments.size() % 2 != 1)
        return std::nullopt;
    ReviewOptions options;
    options.File = arguments[0];
    // An option given twice is simply read twice, and the later value stands.
    for (std::size_t i = 1; i < arguments.size(); i += 2)
        if (!ReadOption(arguments[i], arguments[i + 1], options))
            return std::nullopt;
    // Checked after all options are read, so the order in which the two limits are given does not
    // matter.
    if (options.Limit.Depth > 0 && options.Limit.MoveTimeMs > 0)
        return std::nullopt;
    return options;
}

// Returns an analyser that the caller owns, or null with the reason in error.
std::unique_ptr<TPositionAnalyser> MakeAnalyser(const ReviewOptions& options, std::string& error) {
    if (options.Engine.empty()) {
        if (options.Limit.MoveTimeMs > 0) {
            error = "the built-in engine reviews at a depth, not a move time";
            return nullptr;
        }
        return std::make_unique<TBuiltInAnalyser>(options.Limit.Depth > 0 ? options.Limit.Depth
                                                                          : BuiltInReviewDepth);
    }
    // A copy, since the options are const. The default move time is set only when neither limit
    // was given, so that a requested depth is not also cut short by time.
    UciSearchLimit limit = options.Limit;
    if (limit.Depth == 0 && limit.MoveTimeMs == 0)
        limit.MoveTimeMs = UciReviewMoveTimeMs;
    // If the program does not start, the analyser is destroyed on return and Start's message goes
    // to the caller.
    auto engine = std::make_unique<TUciAnalyser>(limit);
    if (!engine->Start(options.Engine, error))
        return nullptr;
    return engine;
}

// The first tag of that name wins; a missing tag and an empty one both give an empty string.
std::string TagValue(const PgnGameText& text, const std::string& name) {
    for (const PgnTag& tag : text.Tags)
        if (tag.Name == name)
            return tag.Value;
    return {};
}

// The deepest named position of the game's opening; where the list names none, the opening
// that the game's own tags name.
std::string OpeningName(const PgnGameText& text, const TChessGame& game) {
    if (const std::optional<TOpening> opening = TOpeningBook::Builtin().OpeningOf(game))
        return opening->Title();
    const std::string eco = TagValue(text, "ECO");
    const std::string name = TagValue(text, "Opening");
    // With one of the two missing, the other stands alone without a stray space; with both missing
    // the result is empty and RunReview prints no opening line.
    if (eco.empty() || name.empty())
        return eco + name;
    return eco + " " + name;
}

// Builds a line that starts like "12. Nf3" for White or "12... Nf6" for Black, followed by the
// mark and the evaluation.
std::string MoveLine(const ReviewedMove& move, const ReviewedPosition& before,
                     const ReviewedPosition& after) {
    std::string line = std::to_string(move.Number);
    line += move.White ? ". " : "... ";
    line += move.San;
    line += JudgementMark(move.Mark);
    line += ' ';
    // The evaluation is that of the position the move led to, whereas the better move below comes
    // from the position it was played in.
    line += EvalText(after.Eval);
    if (move.Mark != Judgement::Good && !before.BestSan.empty()) {
        line += ' ';
        line += JudgementName(move.Mark);
        line += ". ";
        line += before.BestSan;
        line += " was best.";
    }
    return line;
}

// Only a count of 1 takes the singular: "1 mistake", but "0 mistakes".
std::string Counted(int count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string SummaryLine(const std::string& side, const SideSummary& summary) {
    // A side without an accuracy made no moves. AverageCentipawnLoss is dereferenced below on the
    // strength of this test, so the two must be set together.
    if (!summary.Accuracy)
        return side + ": no moves";
    // Rounded to the nearest whole per cent, so 87.5 is shown as 88.
    return side + ": accuracy " + std::to_string(std::lround(*summary.Accuracy)) + " %, " +
           Counted(summary.Inaccuracies, "inaccuracy", "inaccuracies") + ", " +
           Counted(summary.Mistakes, "mistake", "mistakes") + ", " +
           Counted(summary.Blunders, "blunder", "blunders") + ", ACPL " +
           std::to_string(*summary.AverageCentipawnLoss);
}

// The moves reviewed; the sides' summaries only of a whole game.
void PrintReview(const GameReview& review) {
    // Move i lies between positions i and i + 1, so Positions must hold one entry more than Moves,
    // also when the review stopped early: 3 moves need positions 0 to 3.
    for (std::size_t i = 0; i < review.Moves.size(); ++i)
        std::printf(
            "%s\n",
            MoveLine(review.Moves[i], review.Positions[i], review.Positions[i + 1]).c_str());
    if (review.Complete)
        std::printf("%s\n%s\n", SummaryLine("White", review.White).c_str(),
                    SummaryLine("Black", review.Black).c_str());
}

} // namespace

// Exit code 2 stands for wrong arguments; 1 for a file, game or engine that cannot be used or a
// review that stopped early; 0 for a complete review.
int RunReview(const Arguments& arguments) {
    const std::optional<ReviewOptions> options = ReadOptions(arguments);
    if (!options) {
        std::fputs("expected: FILE [--game N] [--engine PROGRAM] [--depth N | --movetime MS]\n",
                   stderr);
        return 2;
    }
    std::string problem;
    const auto games = ReadPgnFile(options->File, problem);
    if (!games) {
        std::fprintf(stderr, "%s: %s\n", options->File.c_str(), problem.c_str());
        return 1;
    }
    // ReadCount has made Game at least 1, so after this test Game - 1 is a valid index; a file
    // without games is turned away here too.
    if (options->Game > int(games->size())) {
        std::fprintf(stderr, "%s: no game %d (the file holds %zu)\n", options->File.c_str(),
                     options->Game, games->size());
        return 1;
    }
    const PgnGameText& text = (*games)[options->Game - 1];
    PgnSyntaxError error;
    const std::optional<TChessGame> game = ReplayPgnGame(text, error);
    if (!game) {
        std::fprintf(stderr, "game %d: error at line %d: %s\n", options->Game, error.Line,
                     error.Message.c_str());
        return 1;
    }
    // Asked before the analyser is made, so that no engine program is started for a game that will
    // not be reviewed.
    if (const std::string refusal = ReviewRefusal(*game); !refusal.empty()) {
        std::fprintf(stderr, "game %d: %s\n", options->Game, refusal.c_str());
        return 1;
    }
    const std::unique_ptr<TPositionAnalyser> analyser = MakeAnalyser(*options, problem);
    if (!analyser) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    std::printf("Analysed by %s\n", analyser->Description().c_str());
    if (const std::string opening = OpeningName(text, *game); !opening.empty())
        std::printf("Opening: %s\n", opening.c_str());
    const GameReview review = ReviewGame(*game, *analyser);
    // Printed before completeness is checked, so the moves judged up to a failure are still shown.
    PrintReview(review);
    if (!review.Complete) {
        std::fflush(stdout); // the moves reviewed before where it stopped
        std::fprintf(stderr, "game %d: %s\n", options->Game, review.Problem.c_str());
        return 1;
    }
    return 0;
}
