#!/usr/bin/env bash
# Starts the real window on a virtual display, clicks Play and sees the title page give way to the slope; then
# closes the window as a player does, and the game must end well.
set -euo pipefail
bin=$1
source "$(dirname "$0")/closeWindow.bash"
[[ -n ${ON_VIRTUAL_DISPLAY:-} ]] || { on_virtual_display 1280x720 bash "$0" "$@"; exit; }

work=$(mktemp -d)
XDG_DATA_HOME=$work SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin/quillmoor" &
game=$!
pids=("$game")
trap '{ kill -KILL $game && wait; } 2>/dev/null; rm -rf "$work"' EXIT

clicking_play_leaves_title() {
    xdotool mousemove --window "$window" $((WIDTH * 980 / 1920)) $((HEIGHT * 530 / 1080)) click 1
    sleep 1
    (($(distance_from_title) >= 8))
}

eventually find_window
eventually shows_title
eval "$(xdotool getwindowgeometry --shell "$window")"
eventually clicking_play_leaves_title
close_as_a_player "$window" "$game"
