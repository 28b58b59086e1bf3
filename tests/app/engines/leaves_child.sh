#!/bin/sh
# Starts an engine under it, as Debian's gnuchessu starts gnuchess, and a child that outlives
# it. The pids of the script and of the child go to the file named by FAKE_ENGINE_PIDS.
sleep 300 &
[ -n "$FAKE_ENGINE_PIDS" ] && echo "$$ $!" > "$FAKE_ENGINE_PIDS"
"$(dirname "$0")/hang.py"
