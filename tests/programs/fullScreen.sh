#!/usr/bin/env bash
# Shows the game full screen on a wide and a 4:3 virtual display, and in a window resized to another shape, each
# with and without a window manager. A full screen must cover the display, the title page must be letterboxed
# into the window's real size, and a click on Play must land where Play is drawn. Closed as a player closes it,
# the game must end well.
set -euo pipefail
bin=$1
source "$(dirname "$0")/closeWindow.bash"

if (($# == 1)); then
    # A full screen that is then resized stands for a manager that tiles the window in its own way.
    for case in "full 1920x1080 none" "full 1920x1080 openbox" "full 1024x768 none" "full 1024x768 openbox" \
        "full 1920x1080 none 800x600" "window 1024x768 none 900x400" "window 1024x768 openbox 640x480"; do
        read -r mode display manager resized <<<"$case"
        echo "$case"
        on_virtual_display "$display" bash "$0" "$bin" "$mode" "$display" "$manager" "${resized:-}"
    done
    exit 0
fi
mode=$2
IFS=x read -r display_width display_height <<<"$3"
manager=$4
resized=$5

work=$(mktemp -d)
pids=()
trap '{ kill -KILL "${pids[@]}" && wait; } 2>/dev/null; rm -rf "$work"' EXIT

if [[ $manager == openbox ]]; then
    start_window_manager "$work"
fi
flags=()
[[ $mode == full ]] && flags+=(--fullscreen)
XDG_DATA_HOME=$work SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin/quillmoor" "${flags[@]}" &
game=$!
pids+=("$game")

measure_window() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
covers_display() {
    measure_window
    ((X == 0 && Y == 0 && WIDTH == display_width && HEIGHT == display_height))
}
has_size() {
    measure_window
    [[ ${WIDTH}x$HEIGHT == "$1" ]]
}

# The stage's picture as large as fits in the window, centred; where Play is drawn in the window.
letterbox() {
    read -r picture play < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        s = w / 1920 < h / 1080 ? w / 1920 : h / 1080
        printf "%dx%d! %d %d\n", 1920 * s, 1080 * s, (w - 1920 * s) / 2 + 980 * s, (h - 1080 * s) / 2 + 530 * s }')
    convert "$bin/../assets/FrontPage.png" -resize "$picture" -background black -gravity center \
        -extent "${WIDTH}x$HEIGHT" -resize '96x72!' "$work/expected.png"
}

# How far the window is from the title page letterboxed into it, in percent.
distance_from_title() {
    import -window "$window" -resize '96x72!' "$work/window.png"
    convert "$work/window.png" "$work/expected.png" -alpha off -compose difference -composite \
        -format '%[fx:round(100*mean)]' info:
}
clicking_play_leaves_title() {
    xdotool mousemove --window "$window" $play click 1
    sleep 1
    (($(distance_from_title) >= 8))
}

eventually find_window
if [[ $mode == full ]]; then
    eventually covers_display
fi
if [[ -n $resized ]]; then
    xdotool windowsize "$window" "${resized%x*}" "${resized#*x}"
    eventually has_size "$resized"
fi
letterbox
eventually shows_title
eventually clicking_play_leaves_title
close_as_a_player "$window" "$game"
