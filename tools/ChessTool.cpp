// kortalo-tool: the developer's command line for proving the rules and the engine.

#include "Commands.h"

#include <cstdio>
#include <map>

namespace {

// Written by hand, not built from the command table in main, so a new or renamed command has to be
// changed in both places.
const char Usage[] = R"(usage: kortalo-tool COMMAND ARGUMENTS
  board-divide FEN DEPTH   perft divide with the game model's rules of chess
  divide FEN DEPTH         perft divide with the engine's move generator
  perft FEN DEPTH          perft total with the engine's move generator
  search FEN DEPTH         the engine's chosen move, score, nodes and time
  bench                    the fixed bench suite at depth 6: node total and nodes per second
  uci                      the engine speaking UCI on standard input and output
  pgn FILE [--write]       each game's last position as FEN, or where and why it is wrong;
                           with --write, the games again through the game's PGN writer
  review FILE [--game N] [--engine PROGRAM] [--depth N | --movetime MS]
                           a game's every move judged, its evaluation and each side's accuracy,
                           by the built-in engine or a UCI engine program
FEN is one argument (quote it); "startpos" stands for the start position.
)";

} // namespace

int main(int argc, char** argv) {
    // All commands share one signature, so running one is a lookup by name followed by a call.
    const std::map<std::string, int (*)(const Arguments&)> commands = {
        {"board-divide", RunBoardDivide},
        {"divide", RunEngineDivide},
        {"perft", RunEnginePerft},
        {"search", RunEngineSearch},
        {"bench", RunEngineBench},
        {"pgn", RunPgn},
        {"review", RunReview},
        {"uci", RunUci},
    };
    // The count is tested first, since argv[1] names a command only when argc is at least 2. A
    // missing or unknown command gets the usage on standard error and exit code 2.
    if (argc < 2 || !commands.contains(argv[1])) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // The arguments start after the command's name; with argc 2 the range is empty. The command's
    // return value becomes the exit code.
    return commands.at(argv[1])(Arguments(argv + 2, argv + argc));
}
