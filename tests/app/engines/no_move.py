#!/usr/bin/env python3
# Says it has no move, in a position that has moves.
import fake_uci

fake_uci.run(lambda: print("bestmove (none)", flush=True))
