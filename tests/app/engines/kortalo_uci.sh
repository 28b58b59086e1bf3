#!/bin/sh
# The tool's own UCI engine, a correct one, with its input recorded as the fakes record theirs.
tee -a "${FAKE_UCI_LOG:-/dev/null}" | "$KORTALO_TOOL" uci
