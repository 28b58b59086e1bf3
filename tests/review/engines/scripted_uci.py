#!/usr/bin/env python3
"""A UCI engine for the first moves of Fool's Mate: after f2f3 it sees Black mating in 2, and
what it does at the third "go" the variable SCRIPTED_UCI_THIRD_GO tells: "exit" or "illegal"."""

import os
import sys

ANSWERS = [
    ["info depth 5 score cp 30 pv f2f3", "bestmove f2f3"],
    ["info depth 2 score lowerbound cp 999", "info string thinking", "info depth 3 score mate 2",
     "bestmove e7e5"],
]

searches = 0
for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    if words[0] == "uci":
        print("id name Scripted\nuciok", flush=True)
    elif words[0] == "isready":
        print("readyok", flush=True)
    elif words[0] == "go":
        if searches < len(ANSWERS):
            print("\n".join(ANSWERS[searches]), flush=True)
        elif os.environ.get("SCRIPTED_UCI_THIRD_GO") == "illegal":
            print("info depth 1 score cp 0\nbestmove a1a8", flush=True)
        else:
            sys.exit(3)
        searches += 1
    elif words[0] == "quit":
        break
