#!/usr/bin/env bash
# Each of the game's pictures taken away in turn. Where a run cannot be played without it, the game ends at the
# start and names it; otherwise it plays a run in which every page opens and closes, and says one thing: which
# picture it could not read.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# What the game does without each picture. The first atlas holds the birds, the pickups, the throw button and every
# button of the pause and game-over overlays: without it there is nothing to steer and nothing to press.
declare -A without=(
    [ATLAS_ONE.png]=ends [ATLAS_TWO.png]=plays [FrontPage.png]=plays [Hows.png]=plays [PauseButton.png]=plays
    [Tips.png]=plays [BeatUp.png]=plays [Track.png]=plays [score.png]=plays
    [MountainsSM.gtex]=plays [SkySM.gtex]=plays [SlopeSM.gtex]=plays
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

pictures=$(cd "$bin/../assets" && ls -- *.png *.gtex)
for name in $pictures; do
    # The launch picture is compiled into the program.
    [[ $name != Default-Landscape.png ]] || continue
    [[ -n ${without[$name]:-} ]] || { echo "No row says what the game does without $name." && failures=$((failures + 1)); }
done
for name in "${!without[@]}"; do
    [[ $pictures == *"$name"* ]] || { echo "The row for $name names no picture." && failures=$((failures + 1)); }
done

for name in "${!without[@]}"; do
    rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets" && rm -f "$work/assets/$name"
    timeout 120 "$bin/quillmoor-drive" --assets "$work/assets" "$work/tour.drive" >"$work/out" 2>"$work/err"
    status=$?
    problem=
    case ${without[$name]} in
    ends)
        if ((status != 1)) || [[ -s $work/out ]] || [[ $(tail -n 1 "$work/err") != *"cannot start"*"$name"* ]]; then
            problem="did not end at the start, naming it (status $status)"
        fi
        ;;
    plays)
        if ((status != 0)) || [[ $(wc -l <"$work/err") != 1 ]] || ! grep -qF "$name" "$work/err"; then
            problem="did not play with one error that names it (status $status)"
        fi
        ;;
    esac
    if [[ -n $problem ]]; then
        echo "Without $name the game $problem. It said:" && cat "$work/err"
        failures=$((failures + 1))
    fi
done

exit $((failures > 0))
