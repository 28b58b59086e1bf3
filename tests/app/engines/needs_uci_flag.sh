#!/bin/sh
# Speaks UCI only when asked to with --uci, as gnuchess does.
[ "$1" = "--uci" ] || exit 1
exec "$(dirname "$0")/kortalo_uci.sh"
