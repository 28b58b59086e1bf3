#!/usr/bin/env bash
# Fails when an include in src/ChessBrd runs back up a layer or closes a circle. The layers,
# from the top: the widget (the files beside ChessBrd.h), then view/, handoff/ and uci/, then
# arbiter/, openings/ and review/, then engine/ and pgn/, then model/, and at the bottom the
# shared vocabulary (ChessTypes.h). A layer includes only the layers below it and its own
# folder; the layers from arbiter/ down include neither the platform layer nor Qt. A circle is
# one between folders, the widget's files counting as one.
set -euo pipefail
cd "$(dirname "$0")/../src"

# Sets rank and folder for a path under src/.
place() {
    case "$1" in
    ChessBrd/ChessTypes.h) rank=0 ;;
    ChessBrd/model/*) rank=1 ;;
    ChessBrd/engine/* | ChessBrd/pgn/*) rank=2 ;;
    ChessBrd/arbiter/* | ChessBrd/openings/* | ChessBrd/review/*) rank=3 ;;
    ChessBrd/view/* | ChessBrd/handoff/* | ChessBrd/uci/*) rank=4 ;;
    *) rank=5 ;;
    esac
    case "$1" in
    ChessBrd/*/*) folder=${1%/*} ;;
    ChessBrd/ChessTypes.h) folder=ChessBrd/vocabulary ;;
    *) folder=ChessBrd/widget ;;
    esac
}

failed=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
quoted='^#include "([^"]*)"'
qt='^#include <(Q[^>]*)>'
while IFS=: read -r file line; do
    place "$file"
    if [[ $line =~ $qt ]] && ((rank <= 3)); then
        echo "$file includes ${BASH_REMATCH[1]}: no Qt below the view" >&2
        failed=1
    fi
    [[ $line =~ $quoted ]] || continue
    target=${BASH_REMATCH[1]}
    if [[ $target == platform/* ]] && ((rank <= 3)); then
        echo "$file includes $target: no platform below the view" >&2
        failed=1
    fi
    [[ $target == ChessBrd/* ]] || continue
    from_rank=$rank from_folder=$folder
    place "$target"
    if ((rank > from_rank)); then
        echo "$file includes $target: that runs back up a layer" >&2
        failed=1
    elif ((rank == from_rank)) && [[ $folder != "$from_folder" ]]; then
        echo "$file includes $target: that reaches across into a folder of its own layer" >&2
        failed=1
    fi
    echo "$from_folder $folder" >>"$edges"
done < <(find ChessBrd \( -name '*.h' -o -name '*.cpp' \) -exec grep -H -E '^#include ' {} +)

sort -u "$edges" -o "$edges"
if ! tsort "$edges" >/dev/null 2>&1; then
    circle=$(tsort "$edges" 2>&1 >/dev/null | grep -v 'contains a loop' | sed 's/^tsort: //' |
        sort -u | paste -sd ' ' || true)
    echo "These folders of src/ChessBrd include one another in a circle: $circle" >&2
    failed=1
fi
exit $failed
