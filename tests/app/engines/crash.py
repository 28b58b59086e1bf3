#!/usr/bin/env python3
# Dies when asked to move.
import sys

import fake_uci

fake_uci.run(lambda: sys.exit(3))
