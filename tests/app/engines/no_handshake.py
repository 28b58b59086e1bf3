#!/usr/bin/env python3
# Is no UCI engine: it greets in its own words and leaves.
import sys

print("Welcome to some other program", flush=True)
sys.exit(1)
