"""A UCI engine that answers the handshake as a real one does and does what its caller says at
"go". Every line it reads is appended to the file named by FAKE_UCI_LOG, if set."""

import os
import sys


def run(on_go):
    log = os.environ.get("FAKE_UCI_LOG")
    for line in sys.stdin:
        if log:
            with open(log, "a") as record:
                record.write(line)
        words = line.split()
        if not words:
            continue
        if words[0] == "uci":
            print("id name Fake")
            print("option name UCI_LimitStrength type check default false")
            print("option name UCI_Elo type spin default 1320 min 1320 max 3190")
            print("uciok", flush=True)
        elif words[0] == "isready":
            print("readyok", flush=True)
        elif words[0] == "go":
            on_go()
        elif words[0] == "quit":
            return
