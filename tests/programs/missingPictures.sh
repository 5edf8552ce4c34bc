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

# On the large screen: the how-to page, a run, the pause overlay with its tips page, a game over, play again, and
# back to the title. Every touch lies where the page or button shows itself.
cat >"$work/tour.drive" <<'EOF'
eval game = Entity.GlobalGameState.GameStateMachine
touch 0 down 1040 830
ticks 3
touch 0 up 1040 830
ticks 3
until 60 Entity.HowToScreen.BasicSpatial.x == Game.Screen.width / 2
touch 0 down 1000 540
ticks 3
touch 0 up 1000 540
ticks 3
until 60 Entity.HowToScreen.BasicSpatial.x == -2500
touch 0 down 1000 540
ticks 3
touch 0 up 1000 540
ticks 3
expect game.currentState == "GAME_RUNNING"
set #StokeTxt.Properties.stoke 50
until 300 Entity.NewPauseBtn.BasicSpatial.y == 120

# The pause button is drawn at 0.8 of its 200 pixels, from 1700 to 1860.
touch 0 down 1690 120
ticks 3
touch 0 up 1690 120
ticks 3
expect game.currentState == "GAME_RUNNING"
touch 0 down 1710 120
ticks 3
touch 0 up 1710 120
ticks 3
expect game.currentState == "GAME_PAUSED"
frames 60
touch 0 down 1646 175
ticks 3
touch 0 up 1646 175
ticks 3
expect Entity.TipsPage.BasicSpatial.y == 0 && Globals.Data.overLayer == 1
touch 0 down 960 670
ticks 3
touch 0 up 960 670
ticks 3
expect Entity.TipsPage.BasicSpatial.y == -2300 && Globals.Data.overLayer == 0
touch 0 down 960 670
ticks 3
touch 0 up 960 670
ticks 3
expect game.currentState == "GAME_RUNNING" && Game.Time.timeScale == 1

set #StokeTxt.Properties.stoke 0
until 60 game.currentState == "GAME_OVER"
frames 60
touch 0 down 1620 834
ticks 3
touch 0 up 1620 834
ticks 3
expect game.currentState == "GAME_RUNNING"
set #StokeTxt.Properties.stoke 0
until 60 game.currentState == "GAME_OVER"
frames 60
touch 0 down 300 834
ticks 3
touch 0 up 300 834
ticks 3
expect Entity.FrontBG.BasicSpatial.x == Game.Screen.width / 2
touch 0 down 1000 540
ticks 3
touch 0 up 1000 540
ticks 3
expect game.currentState == "GAME_RUNNING"
EOF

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
