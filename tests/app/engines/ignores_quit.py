#!/usr/bin/env python3
# Answers the handshake, and then neither "quit", nor the end of its input, nor SIGTERM ends
# it. Its pid goes to the file named by FAKE_ENGINE_PIDS.
import os
import signal
import sys
import time

signal.signal(signal.SIGTERM, signal.SIG_IGN)
pids = os.environ.get("FAKE_ENGINE_PIDS")
if pids:
    with open(pids, "w") as record:
        record.write(str(os.getpid()))
for line in sys.stdin:
    words = line.split()
    if words and words[0] == "uci":
        print("uciok", flush=True)
    elif words and words[0] == "isready":
        print("readyok", flush=True)
while True:
    time.sleep(1)
