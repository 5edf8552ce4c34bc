#!/usr/bin/env bash
# Each file of the assets in turn taken away, left empty, put as a folder, closed to reading, or holding what is no file
# of its kind. Where a run cannot be played without it, the game ends at the start and names it; otherwise it plays a
# run in which every page opens and closes, and says one thing: which file it could not read or use.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# What the game does without each file. The first atlas holds the birds, the pickups, the throw button and every
# button of the pause and game-over overlays: without it there is nothing to steer and nothing to press. The second
# holds the obstacles, which would end a run unseen. Without its descriptors or its level there is nothing to show.
# The launch picture is compiled into the program, and the file is never read.
declare -A without=(
    [ATLAS_ONE.png]=ends [ATLAS_ONE.json]=ends [ATLAS_TWO.png]=ends [ATLAS_TWO.json]=ends
    [levels/GlobalsDescriptor.xml]=ends [levels/LevelsDescriptor.xml]=ends [levels/level0.dvelevel]=ends
    [FrontPage.png]=plays [Hows.png]=plays [PauseButton.png]=plays [Tips.png]=plays
    [MountainsSM.gtex]=plays [SkySM.gtex]=plays [SlopeSM.gtex]=plays
    [BeatUp.fnt]=plays [BeatUp.png]=plays [Track.fnt]=plays [Track.png]=plays [score.fnt]=plays [score.png]=plays
    [HooRaaay.mp3]=plays [SnowFlake.mp3]=plays [SoftButton.mp3]=plays [StokedFriend.mp3]=plays [TheGnar.mp3]=plays
    [WooHoo.mp3]=plays
    [Default-Landscape.png]=unread
)

# tap X Y: a finger down and up at a point of the large screen.
tap() { printf 'touch 0 down %s %s\nticks 3\ntouch 0 up %s %s\nticks 3\n' "$1" "$2" "$1" "$2"; }
# The run's last stoke goes, and the game-over overlay settles.
lose() { printf '%s\n' 'set #StokeTxt.Properties.stoke 0' 'until 60 game.currentState == "GAME_OVER"' 'frames 60'; }

# On the large screen: the how-to page, a run, the pause overlay with its tips page, a game over, play again, and
# back to the title. Every touch lies where the page or button shows itself.
{
    echo 'eval game = Entity.GlobalGameState.GameStateMachine'
    tap 1040 830
    echo 'until 60 Entity.HowToScreen.BasicSpatial.x == Game.Screen.width / 2'
    tap 1000 540
    echo 'until 60 Entity.HowToScreen.BasicSpatial.x == -2500'
    tap 1000 540
    echo 'expect game.currentState == "GAME_RUNNING"'
    echo 'set #StokeTxt.Properties.stoke 50'
    echo 'until 300 Entity.NewPauseBtn.BasicSpatial.y == 120'
    # The pause button is drawn at 0.8 of its 200 pixels, from 1700 to 1860.
    tap 1690 120
    echo 'expect game.currentState == "GAME_RUNNING"'
    tap 1710 120
    echo 'expect game.currentState == "GAME_PAUSED"'
    echo 'frames 60'
    tap 1646 175
    echo 'expect Entity.TipsPage.BasicSpatial.y == 0 && Globals.Data.overLayer == 1'
    tap 960 670
    echo 'expect Entity.TipsPage.BasicSpatial.y == -2300 && Globals.Data.overLayer == 0'
    tap 960 670
    echo 'expect game.currentState == "GAME_RUNNING" && Game.Time.timeScale == 1'
    lose
    tap 1620 834
    echo 'expect game.currentState == "GAME_RUNNING"'
    lose
    tap 300 834
    echo 'expect Entity.FrontBG.BasicSpatial.x == Game.Screen.width / 2'
    tap 1000 540
    echo 'expect game.currentState == "GAME_RUNNING"'
} >"$work/tour.drive"

assets=$bin/../assets
files=$(cd "$assets" && find . -type f -printf '%P\n')
for name in $files; do
    [[ -n ${without[$name]:-} ]] || { echo "No row says what the game does without $name." && failures=$((failures + 1)); }
done
for name in "${!without[@]}"; do
    [[ -f $assets/$name ]] || { echo "The row for $name names no file of the assets." && failures=$((failures + 1)); }
done

# Root reads a file of mode 000 all the same, unless it gives up the capabilities that pass over a file's mode.
closed=()
((EUID != 0)) || closed=(setpriv --bounding-set=-dac_override,-dac_read_search)
forms=(missing empty folder unreadable foreign)
touch "$work/probe" && chmod 000 "$work/probe"
if ! "${closed[@]}" true || "${closed[@]}" cat "$work/probe" 2>/dev/null; then
    echo "Skipped the unreadable files: here a file of mode 000 is read all the same."
    forms=(missing empty folder foreign)
fi

# spoil FORM FILE
spoil() {
    case $1 in
    missing) rm "$2" ;;
    empty) : >"$2" ;;
    folder) rm "$2" && mkdir "$2" ;;
    unreadable) chmod 000 "$2" ;;
    # Content that every kind's reader can take in, but that is no file of its kind.
    foreign) echo '{}' >"$2" ;;
    esac
}

# try FORM NAME: plays the tour on a copy of the assets in which NAME is spoiled as FORM says, and writes what went
# wrong to its folder's file "problem".
try() {
    local form=$1 name=$2 status problem=
    local run=$work/${name//\//-}.$form
    mkdir "$run" && cp -r "$assets" "$run/assets"
    spoil "$form" "$run/assets/$name"
    "${closed[@]}" timeout 120 "$bin/quillmoor-drive" --assets "$run/assets" "$work/tour.drive" >"$run/out" 2>"$run/err"
    status=$?
    case ${without[$name]} in
    ends)
        if ((status != 1)) || [[ -s $run/out ]] || [[ $(tail -n 1 "$run/err") != *"cannot start"*"$name"* ]]; then
            problem="did not end at the start, naming it (status $status)"
        fi
        ;;
    plays)
        if ((status != 0)) || [[ $(wc -l <"$run/err") != 1 ]] || ! grep -qF "$name" "$run/err"; then
            problem="did not play with one error that names it (status $status)"
        fi
        ;;
    unread)
        if ((status != 0)) || [[ -s $run/err ]]; then
            problem="did not play without a word (status $status)"
        fi
        ;;
    esac
    [[ -z $problem ]] || { echo "With $name $form the game $problem. It said:" && cat "$run/err"; } >"$run/problem"
    rm -rf "$run/assets"
}

# The runs go side by side on half of the cores.
side_by_side=$(($(nproc) / 2 > 1 ? $(nproc) / 2 : 1))
for name in "${!without[@]}"; do
    for form in "${forms[@]}"; do
        (($(jobs -rp | wc -l) < side_by_side)) || wait -n
        try "$form" "$name" &
    done
done
wait
for problem in "$work"/*/problem; do
    [[ ! -e $problem ]] || { cat "$problem" && failures=$((failures + 1)); }
done

exit $((failures > 0))
