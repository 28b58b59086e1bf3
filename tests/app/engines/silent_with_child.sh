#!/bin/sh
# Never answers "uci", and leaves a child behind, as a program that is no engine may. The
# pids of the script and of the child go to the file named by FAKE_ENGINE_PIDS.
sleep 300 &
[ -n "$FAKE_ENGINE_PIDS" ] && echo "$$ $!" > "$FAKE_ENGINE_PIDS"
cat > /dev/null
sleep 300
