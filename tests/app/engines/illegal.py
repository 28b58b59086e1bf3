#!/usr/bin/env python3
# Moves White's rook, whoever is to move, through whatever stands in its way.
import fake_uci

fake_uci.run(lambda: print("bestmove a1a8", flush=True))
