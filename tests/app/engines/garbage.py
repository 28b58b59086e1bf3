#!/usr/bin/env python3
# Answers "go" with no move at all.
import fake_uci

fake_uci.run(lambda: print("bestmove zz99 ponder", flush=True))
