#!/usr/bin/env bash
# The driver without the game draws a level file of one's own: in the view that the file asks for, or, where it asks
# for none, in one that fills the stage.
set -uo pipefail
bin=$1
level=$(dirname "${BASH_SOURCE[0]}")/../drive/square.dvelevel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# shows FILE ROWS: the screenshot of that level holds, at each "X,Y", the colour given as RRGGBBAA.
shows() {
    local file=$1 point colour found
    if ! "$bin/quillmoor-drive" --bare --dev --screen 800x480 - >/dev/null 2>"$work/err" <<<"load $file Everything
frames 1
screenshot $work/shot.png" || grep -q 'WARNING\|ERROR\|Sanitizer\|runtime error' "$work/err"; then
        echo "Drawing $file failed:" && cat "$work/err"
        failures=$((failures + 1))
        return
    fi
    for row in "${@:2}"; do
        point=${row% *} colour=${row#* }
        found=$(convert "$work/shot.png" -format "%[hex:p{$point}]" info:)
        [[ $found == "$colour" ]] || { echo "$file: expected $colour at $point, not $found" && failures=$((failures + 1)); }
    done
}

red=FF0000FF black=000000FF
# The box is 100 by 50 at (300, 200); the file's view is 400 by 240, which cuts its lower edge.
shows "$level" "350,220 $red" "299,220 $black" "350,245 $black" "10,10 $black"
sed '/<sceneView /,/<\/sceneView>/d' "$level" >"$work/noView.dvelevel"
shows "$work/noView.dvelevel" "350,220 $red" "350,245 $red" "350,251 $black"

exit $((failures > 0))
