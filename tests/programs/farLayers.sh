#!/usr/bin/env bash
# A modder who puts the score label on layer 2147483647 of its scene, and the play field's scene at place 1000000000
# of the view, gets the game as it was: in both builds it starts within the memory of the unchanged game, reaches its
# title, plays a game to its end, says nothing, and draws the same picture as the unchanged game. A rule that moves
# the label to layer 3000000 in play costs one layer more.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The sanitizers' shadow memory takes far more address space than the game, so under them it is the resident size
# that is bounded. The unchanged game takes 2.7 GB of address space in the release build, most of it the software
# rasteriser's, and 750 MB resident under the sanitizers.
if grep -qa __asan_init "$bin/quillmoor-drive"; then
    bounded=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=2048")
else
    bounded=(prlimit --as=$((4 * 1024 * 1024 * 1024)))
fi

# level NAME [EDIT]: the assets, with the level changed by the sed script EDIT.
level() {
    cp -r "$bin/../assets" "$work/$1"
    [[ -n ${2:-} ]] && sed -i "$2" "$work/$1/levels/level0.dvelevel"
}
level unchanged
level far '1160s#<layerIndex>0</layerIndex>#<layerIndex>2147483647</layerIndex>#;14a<layerIndex>1000000000</layerIndex>'
changed=$work/far/levels/level0.dvelevel
if [[ $(sed -n 1161p "$changed") != *'<layerIndex>2147483647</layerIndex>'* ]] ||
    [[ $(sed -n 10,16p "$changed") != *'"Scene0"'*'<layerIndex>1000000000</layerIndex>'* ]]; then
    echo "The level no longer has the score label's layer on line 1160, or Scene0 on lines 10 to 14." && exit 1
fi
scene=$(grep -o -m1 'entity name="Scene_[^"]*"' "$changed" | cut -d'"' -f2)

# Presses Play, moves the label in play, draws the frame, and loses the game. It prints the overlay's layers
# before and after the move.
cat "$(dirname "$0")/startRun.drive" - >"$work/play.drive" <<EOF
get #$scene.Scene1.layerCount
set #ScoreLabel.Renderer.layerIndex 3000000
ticks 2
get #$scene.Scene1.layerCount
screenshot SHOT
set #StokeTxt.Properties.stoke 0
until 300 game.currentState == "GAME_OVER"
EOF

# play LEVEL DEV: plays on the level, in the build that DEV (empty or --dev) names.
play() {
    local shot=$work/$1${2:-}.png status=0
    sed "s#SHOT#$shot#" "$work/play.drive" >"$work/run.drive"
    "${bounded[@]}" timeout -k 5 300 "$bin/quillmoor-drive" --screen 1920x1080 --assets "$work/$1" ${2:+"$2"} \
        "$work/run.drive" >"$work/out" 2>"$work/err" || status=$?
    if ((status != 0)) || grep -v '^MESSAGE: ' "$work/err" | grep -q .; then
        echo "On the $1 level${2:+ with $2}, the game did not play in silence: it ended with $status and said:"
        cat "$work/err"
        failures=$((failures + 1))
        return 1
    fi
    mapfile -t counts < <(tail -n 2 "$work/out")
    if ((${#counts[@]} != 2 || counts[1] != counts[0] + 1)); then
        echo "On the $1 level${2:+ with $2}, moving the label to layer 3000000 took the overlay from" \
            "${counts[0]:-?} to ${counts[1]:-?} layers, not one more."
        failures=$((failures + 1))
    fi
}

for dev in "" --dev; do
    play unchanged "$dev" && play far "$dev" || continue
    # The developer's build shows how much memory it takes in the top-left corner.
    [[ -n $dev ]] && for shot in "$work"/*--dev.png; do
        convert "$shot" -fill black -draw 'rectangle 0,0 139,79' "$shot"
    done
    differ=$(compare -metric AE "$work/unchanged$dev.png" "$work/far$dev.png" null: 2>&1)
    if [[ $differ != 0 ]]; then
        echo "On the changed level${dev:+ with $dev}, $differ pixels of the frame differ from the unchanged game's."
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
