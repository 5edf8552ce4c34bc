#!/usr/bin/env bash
# The game copied without its assets, or with a level descriptor cut short, ends at once with a failure status, and
# says which file it could not read and where it looked, or which file it cannot use: on standard error, and in a
# message box.
set -uo pipefail
bin=$1
source "$(dirname "$0")/closeWindow.bash"
[[ -n ${ON_VIRTUAL_DISPLAY:-} ]] || { on_virtual_display 1280x720 bash "$0" "$@"; exit; }

work=$(mktemp -d)
trap 'kill -KILL ${game:-} 2>/dev/null; rm -rf "$work"' EXIT
failures=0

mkdir -p "$work/alone/bin" "$work/damaged/bin"
cp "$bin/quillmoor" "$bin/quillmoor-dev" "$work/alone/bin/"
cp "$bin/quillmoor" "$work/damaged/bin/"
cp -r "$bin/../assets" "$work/damaged/assets"
truncate -s 50 "$work/damaged/assets/levels/LevelsDescriptor.xml"

# check TEXT COMMAND...: started as from a menu, with no standard input, the command ends with status 1 and says TEXT.
check() {
    local text=$1 status
    XDG_DATA_HOME=$work SDL_AUDIODRIVER=dummy timeout -k 5 60 "${@:2}" </dev/null >/dev/null 2>"$work/err"
    status=$?
    if ((status != 1)) || [[ $(<"$work/err") != *"$text"* ]] || grep -q 'Sanitizer\|runtime error' "$work/err"; then
        echo "Expected '${*:2}' to end with status 1 and say '$text'. It ended with $status and said:" && cat "$work/err"
        failures=$((failures + 1))
        return 1
    fi
}

# Without a display the message box cannot open, and the game does not wait for it.
offscreen=(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen)
for program in quillmoor quillmoor-dev; do
    check "it could not read levels/GlobalsDescriptor.xml in $work/alone/share/quillmoor/assets." \
        "${offscreen[@]}" "$work/alone/bin/$program"
done
check "it cannot use $work/damaged/assets/levels/LevelsDescriptor.xml." \
    "${offscreen[@]}" "$work/damaged/bin/quillmoor"

# On a display the same text waits in a box, a dialog window, until the player dismisses it.
SDL_VIDEODRIVER=x11 check "it could not read levels/GlobalsDescriptor.xml" "$work/alone/bin/quillmoor" &
game=$!
find_box() {
    local window
    for window in $(xwininfo -root -children | awk '/"Quillmoor"/ { print $1 }'); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q DIALOG && box=$window && return
    done
    return 1
}
deadline=$((SECONDS + 60))
until find_box; do
    if ! kill -0 $game 2>/dev/null || ((SECONDS > deadline)); then
        echo "On a display the game showed no message box." && failures=$((failures + 1)) && break
    fi
    sleep 0.3
done
[[ -z ${box:-} ]] || xdotool key --window "$box" Return 2>/dev/null
wait $game || failures=$((failures + 1))

exit $((failures > 0))
