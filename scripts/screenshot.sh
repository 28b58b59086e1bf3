#!/bin/bash
# Makes docs/screenshot.png (and with "2" docs/screenshot-2x.png, at 200 % scale): the real
# game on a private Xvfb display, three moves of White dragged with xdotool, each answered by
# the computer, and the window captured with ImageMagick's import.
#   bash scripts/screenshot.sh [2]      (after building build/kortalo)
set -euo pipefail
cd "$(dirname "$0")/.."
scale=${1:-1}
out=docs/screenshot.png
[ "$scale" = 2 ] && out=docs/screenshot-2x.png
home=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 $((1024 * scale))x$((768 * scale))x24 -nolisten tcp &
server=$!
trap 'kill "$server"; rm -rf "$home"' EXIT
sleep 1
export DISPLAY=$display HOME=$home QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
build/kortalo &
sleep 3
about=$(xdotool search --sync --onlyvisible --name '^Kortalo - ')
xdotool windowfocus --sync "$about" key Return
window=$(xdotool search --sync --onlyvisible --name '^Kortalo 1\.1$')
xdotool windowmove "$window" 0 0
sleep 1
# The board's border begins 5 pixels in from the window's left and 115 down, its squares 24 further.
read -r left top < <(xdotool getwindowgeometry "$window" |
    sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
centre() { # square -> screen x y
    local file=$(($(printf '%d' "'${1:0:1}") - 97)) rank=${1:1:1}
    echo $(((5 + 24 + file * 40 + 20) * scale)) $(((115 + 24 + (8 - rank) * 40 + 20) * scale))
}
drag() {
    read -r x1 y1 < <(centre "$1")
    read -r x2 y2 < <(centre "$2")
    xdotool mousemove $((left + x1)) $((top + y1)) sleep 0.1 mousedown 1 \
        mousemove $((left + (x1 + x2) / 2)) $((top + (y1 + y2) / 2)) sleep 0.1 \
        mousemove $((left + x2)) $((top + y2)) sleep 0.1 mouseup 1
    sleep 3
}
drag d2 d4
drag g1 f3
drag b1 c3
xdotool mousemove 0 0
sleep 1
import -window "$window" "$out"
kill %1
