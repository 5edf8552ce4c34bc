#!/usr/bin/env bash
# The game copied without its assets, with a level descriptor cut short, or with a level whose view shows nothing,
# ends at once with a failure status, and says which file it could not read and where it looked, or which file it
# cannot use, and why: on standard error, and in a message box.
set -uo pipefail
bin=$1
source "$(dirname "$0")/closeWindow.bash"
[[ -n ${ON_VIRTUAL_DISPLAY:-} ]] || { on_virtual_display 1280x720 bash "$0" "$@"; exit; }

work=$(mktemp -d)
trap 'kill -KILL ${game:-} 2>/dev/null; rm -rf "$work"' EXIT
failures=0

for copy in alone damaged narrow; do
    mkdir -p "$work/$copy/bin" && cp "$bin/quillmoor" "$bin/quillmoor-dev" "$work/$copy/bin/"
done
cp -r "$bin/../assets" "$work/damaged/assets"
truncate -s 50 "$work/damaged/assets/levels/LevelsDescriptor.xml"
cp -r "$bin/../assets" "$work/narrow/assets"
narrow=$work/narrow/assets/levels/level0.dvelevel
sed -i '0,\#<width>1920</width>#s##<width>0</width>#' "$narrow"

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
# A link to the game leads it to its own files, and not to those beside the link.
mkdir -p "$work/linked/bin" && ln -s "$work/damaged/bin/quillmoor" "$work/linked/bin/quillmoor"
for program in damaged/bin/quillmoor linked/bin/quillmoor; do
    check "it cannot use $work/damaged/assets/levels/LevelsDescriptor.xml." "${offscreen[@]}" "$work/$program"
done
for program in quillmoor quillmoor-dev; do
    check "$narrow, line 3, sceneView defaultSceneView: the view shows nothing: its width holds '0'" \
        "${offscreen[@]}" "$work/narrow/bin/$program"
done

# On a display the same text waits in a box, a dialog window, until the player dismisses it. It shows every line that
# standard error has, the causes before the failure, and fits on the display: the box does not wrap lines itself.
find_box() {
    local window
    for window in $(xwininfo -root -children | awk '/"Quillmoor"/ { print $1 }'); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q DIALOG && box=$window && return
    done
    return 1
}
# The bands of rows with bright text in the box, its lines and its button; and where it lies.
measure_box() {
    bands=$(timeout 10 import -window "$box" "$work/box.png" &&
        convert "$work/box.png" -colorspace gray -threshold 60% -scale '1x!' -threshold 0 -depth 8 txt:- |
        awk 'NR > 1 { lit = /#FFFFFF/; if (lit && !before) bands++; before = lit } END { print bands + 0 }')
    eval "$(xdotool getwindowgeometry --shell "$box")"
}
shows_all() {
    local lines display
    # A line breaks into pieces of 80 bytes at most.
    lines=$(awk '{ lines += int((length($0) + 79) / 80) } END { print lines + 0 }' "$work/err")
    read -r display _ < <(xdotool getdisplaygeometry)
    measure_box
    (($(wc -l <"$work/err") >= 2 && ${bands:-0} > lines && X >= 0 && X + WIDTH <= display))
}
# The developer's build logs more on standard error, but its box shows what the shipping game's shows: the reports, in
# the program's words, and not the log.
declare -A shipped
shows_as_shipped() {
    measure_box
    ((${bands:-0} == ${shipped[$(dirname "$program")]}))
}
for program in {alone,damaged,narrow}/bin/quillmoor {alone,damaged,narrow}/bin/quillmoor-dev; do
    box= bands= X=0 WIDTH=0
    SDL_VIDEODRIVER=x11 check "Quillmoor cannot start" "$work/$program" &
    game=$!
    shows=shows_all
    [[ $program != *-dev ]] || shows=shows_as_shipped
    # Before the game's own bound, so that a box that falls short is still there to be dismissed.
    deadline=$((SECONDS + 45))
    until find_box && $shows; do
        if ! kill -0 $game 2>/dev/null || ((SECONDS > deadline)); then
            shown="no box"
            [[ -z $box ]] || shown="a box $WIDTH wide at $X, with ${bands:-no} bands of text (the shipping game's \
${shipped[$(dirname "$program")]:-unknown}),"
            echo "On a display, $program showed $shown for:"
            cat "$work/err" && failures=$((failures + 1)) && break
        fi
        sleep 0.3
    done
    [[ $program == *-dev ]] || shipped[$(dirname "$program")]=$bands
    [[ -z $box ]] || xdotool key --window "$box" Return 2>/dev/null
    wait $game || failures=$((failures + 1))
done

exit $((failures > 0))
