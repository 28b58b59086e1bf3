#!/usr/bin/env python3
"""Plays Kortalo's levels through `kortalo-tool uci` against a UCI opponent (Debian's Stockfish
with UCI_LimitStrength, or Kortalo at another level) from fixed openings with both colours, and
prints each level's score and Elo difference with a 95 % error margin.

A third engine process judges the games: Stockfish's `d` gives the position after the moves and
`go perft 1` its legal moves. Standard library only."""

import argparse
import math
import subprocess
import sys

# Short, common openings; each is played once with Kortalo as White and once as Black.
OPENINGS = [
    "e2e4 e7e5 g1f3 b8c6",
    "e2e4 c7c5 g1f3 d7d6",
    "d2d4 g8f6 c2c4 e7e6",
    "d2d4 d7d5 c2c4 c7c6",
    "e2e4 e7e6 d2d4 d7d5",
    "e2e4 c7c6 d2d4 d7d5",
    "c2c4 e7e5 b1c3 g8f6",
    "g1f3 d7d5 g2g3 g8f6",
    "d2d4 g8f6 c2c4 g7g6",
    "e2e4 d7d5 e4d5 d8d5",
]
MAX_PLIES = 300


class Engine:
    def __init__(self, command, options):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        self.send("uci")
        self.read_until("uciok")
        for name, value in options:
            self.send(f"setoption name {name} value {value}")
        self.send("isready")
        self.read_until("readyok")

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def read_until(self, start):
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError(f"engine ended while waiting for {start}")
            lines.append(line.rstrip("\n"))
            if line.startswith(start):
                return lines

    def best_move(self, moves, movetime, fen=None):
        """The engine's move after the moves from the start; given the FEN instead, it is
        handed the position alone, without the game that led to it."""
        self.send("isready")
        self.read_until("readyok")
        if fen:
            self.send(f"position fen {fen}")
        else:
            self.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))
        self.send(f"go movetime {movetime}")
        return self.read_until("bestmove")[-1].split()[1]

    def close(self):
        try:
            self.send("quit")
            self.process.wait(timeout=5)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()


class Judge(Engine):
    def state(self, moves):
        """The FEN, whether the side to move is in check, and its legal moves."""
        self.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))
        self.send("d")
        fen, checkers = "", ""
        for line in self.read_until("Checkers:"):
            if line.startswith("Fen: "):
                fen = line[5:]
            if line.startswith("Checkers:"):
                checkers = line[9:].strip()
        self.send("go perft 1")
        legal = [line.split(":")[0] for line in self.read_until("Nodes searched")
                 if ":" in line and not line.startswith("Nodes")]
        return fen, bool(checkers), legal


def too_little_material(fen):
    pieces = [c for c in fen.split()[0] if c.isalpha() and c not in "kK"]
    return not pieces or (len(pieces) == 1 and pieces[0] in "nNbB")


def play(kortalo, opponent, judge, opening, kortalo_white, movetime, history):
    """Kortalo's points from one game: 1, 0.5 or 0."""
    for engine in (kortalo, opponent):
        engine.send("ucinewgame")
    moves = opening.split()
    seen = {}
    while True:
        fen, in_check, legal = judge.state(moves)
        key = " ".join(fen.split()[:4])
        seen[key] = seen.get(key, 0) + 1
        white_to_move = fen.split()[1] == "w"
        kortalo_to_move = white_to_move == kortalo_white
        if not legal:
            return (0.0 if kortalo_to_move else 1.0) if in_check else 0.5
        if (seen[key] >= 3 or int(fen.split()[4]) >= 100 or too_little_material(fen)
                or len(moves) >= MAX_PLIES):
            return 0.5
        if kortalo_to_move:
            move = kortalo.best_move(moves, movetime, None if history else fen)
        else:
            move = opponent.best_move(moves, movetime)
        if move not in legal:
            print(f"illegal move {move} after {' '.join(moves)}", file=sys.stderr)
            return 0.0 if kortalo_to_move else 1.0
        moves.append(move)


def elo(score):
    score = min(max(score, 0.001), 0.999)
    return round(-400 * math.log10(1 / score - 1)) + 0


def report(label, results):
    n = len(results)
    mean = sum(results) / n
    deviation = math.sqrt(sum((r - mean) ** 2 for r in results) / n)
    margin = 1.96 * deviation / math.sqrt(n)
    wins, draws = results.count(1.0), results.count(0.5)
    low, high = elo(mean - margin), elo(mean + margin)
    print(f"{label}: +{wins} ={draws} -{n - wins - draws} of {n}, score {100 * mean:.1f} %, "
          f"Elo {elo(mean):+d} ({low:+d} to {high:+d})", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", default="build/tools/kortalo-tool")
    parser.add_argument("--stockfish", default="/usr/games/stockfish")
    parser.add_argument("--levels", default="1,2,3,4,5", help="Kortalo's levels, 0 to 5")
    parser.add_argument("--elo", type=int, default=1350, help="Stockfish's UCI_Elo")
    parser.add_argument("--against-level", type=int,
                        help="play Kortalo at this level instead of Stockfish")
    parser.add_argument("--openings", type=int, default=len(OPENINGS),
                        help="how many of the fixed openings, each with both colours")
    parser.add_argument("--movetime", type=int, default=200, help="milliseconds a move")
    parser.add_argument("--no-history", action="store_true",
                        help="hand Kortalo each position without the moves that led to it")
    args = parser.parse_args()

    judge = Judge([args.stockfish], [])
    if args.against_level is not None:
        opponent_label = f"Kortalo level {args.against_level}"
        opponent = Engine([args.tool, "uci"], [("Level", args.against_level)])
    else:
        opponent_label = f"Stockfish UCI_Elo {args.elo}"
        opponent = Engine([args.stockfish],
                          [("UCI_LimitStrength", "true"), ("UCI_Elo", args.elo)])
    try:
        for level in (int(text) for text in args.levels.split(",")):
            kortalo = Engine([args.tool, "uci"], [("Level", level)])
            results = [play(kortalo, opponent, judge, opening, white, args.movetime,
                            not args.no_history)
                       for opening in OPENINGS[:args.openings] for white in (True, False)]
            kortalo.close()
            report(f"level {level} against {opponent_label}", results)
    finally:
        opponent.close()
        judge.close()


if __name__ == "__main__":
    main()
