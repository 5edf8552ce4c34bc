#!/usr/bin/env bash
# The window destroyed by another program, and the display gone as at the end of a session, each with and without
# a window manager: the game ends as a close ends it, with status 0, and says only what became of its save. The
# store holds a best that a run cut short left under "NewBestScore", which the game's start stores as the best;
# another program holds the store's folder, so that the start still waits to read it when the window goes. Let go
# then, the store is read and saved as the game ends, and keeps the best; held to the end, the game names the file
# that it could not read, and writes nothing to it. With the folder free, the display goes while the game plays at
# its title page, as at the end of a session, and the best is kept.
set -uo pipefail
bin=$1
source "$(dirname "$0")/closeWindow.bash"

if (($# == 1)); then
    # The virtual display's own script fails when its display has gone before it, so each case leaves a word of
    # its own that it passed.
    failures=0
    passed=$(mktemp)
    for case in "destroyed none released" "destroyed openbox released" "gone none released" \
        "gone openbox released" "destroyed none held" "gone openbox held" "gone none free"; do
        : >"$passed"
        on_virtual_display 1280x720 bash "$0" "$bin" $case "$passed"
        [[ $(<"$passed") == passed ]] || { echo "Failed: $case" && failures=$((failures + 1)); }
    done
    rm -f "$passed"
    exit $((failures > 0))
fi
loss=$2
manager=$3
folder=$4
passed=$5

work=$(mktemp -d)
pids=()
trap '{ kill -KILL "${pids[@]}" ${holder:-} && wait; } 2>/dev/null; rm -rf "$work"' EXIT
store=$work/quillmoor/HighScores.json
mkdir -p "$work/quillmoor"
stored='{"NewBestScore": 100}'
echo "$stored" >"$store"

if [[ $folder != free ]]; then
    # Takes the folder's lock as every copy of the game does, and keeps it until killed.
    (flock 9 && exec sleep 600) 9<"$work/quillmoor" &
    holder=$!
    until ! flock -n "$work/quillmoor" true; do sleep 0.1; done
fi

if [[ $manager == openbox ]]; then
    start_window_manager "$work"
fi
XDG_DATA_HOME=$work SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin/quillmoor" 2>"$work/err" &
game=$!
pids+=("$game")

eventually find_window
# The level's first tick opens the store, and waits for its folder.
waits_for_the_store() { grep -qF "Waiting for another program to let the folder of the store $store go" "$work/err"; }
if [[ $folder == free ]]; then
    eventually shows_title
else
    eventually waits_for_the_store
fi

if [[ $loss == destroyed ]]; then
    xdotool windowclose "$window"
else
    kill "$VIRTUAL_DISPLAY_SERVER"
fi
[[ $folder == released ]] && kill "$holder"
# Nothing but the start's wait for the folder, of 5 seconds, stands between the loss and the end: a game that takes
# far longer is stuck in the display's library, as a swap handed a broken connection is for half a minute and more.
ends_well "$window" "$game" "its window was $loss" 20 || { cat "$work/err" && exit 1; }
[[ -z ${holder:-} ]] || kill "$holder" 2>/dev/null

best=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get("BestScore"))' "$store")
# Each line that the game wrote names the store's file: the save's wait, and what became of it.
said=$(grep -vF "$store" "$work/err")
last=$(tail -n 1 "$work/err")
if [[ -n $said ]] || [[ $folder != held && $best != 100 ]] ||
    [[ $folder == held && ($(<"$store") != "$stored" || $last != *"$store"*"left as it is"*) ]]; then
    echo "With its window $loss, the store's folder $folder, the game left the store $(<"$store") and said:"
    cat "$work/err"
    exit 1
fi
echo passed >"$passed"
