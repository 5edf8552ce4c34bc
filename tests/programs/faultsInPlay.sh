#!/usr/bin/env bash
# An expression that a modder breaks in the level, so that it fails only as the game runs, ends the step of what reads
# it, and nothing else: in both builds the game leaves its splash, shows its title and plays a game to its end, and
# says the fault once, where it is written, and nothing that follows from it. In the window too, the shipping game
# leaves its splash for its title.
set -uo pipefail
bin=$1
source "$(dirname "$0")/closeWindow.bash"
work=$(mktemp -d)
level=$work/assets/levels/level0.dvelevel

# The shipping game in a window, on a level whose bird's clamp fails at this screen size.
if [[ ${2:-} == window ]]; then
    pids=()
    trap '{ kill -KILL "${pids[@]}" && wait; } 2>/dev/null; rm -rf "$work"' EXIT
    mkdir "$work/bin" && cp "$bin/quillmoor" "$work/bin/" && cp -r "$bin/../assets" "$work/assets"
    sed -i '9421s#Self.Spatial.y#Self.Nope.y#' "$level"
    XDG_DATA_HOME=$work SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$work/bin/quillmoor" --screen 1280x720 \
        2>"$work/err" &
    game=$!
    pids+=("$game")
    eventually find_window
    eventually shows_title
    said="$level, line 9421, entity BirdRed: Run-time error in \"clampToRange( Self.Nope.y , 195,  Game.Screen.height \
-65)\": Cannot access property y of undefined."
    [[ $(<"$work/err") == "$said" ]] ||
        { echo "In the window the game did not say only '$said'. It said:" && cat "$work/err" && exit 1; }
    close_as_a_player "$window" "$game"
    exit
fi
trap 'rm -rf "$work"' EXIT
failures=0

# play WxH [SCRIPT]: a script that waits for the title, presses Play where that screen shows it, throws two snowballs,
# each from the level's own template, runs the lines of SCRIPT (";" between two), and loses the game.
play() {
    local x=$((${1%x*} * 1000 / 1920)) y=$((${1#*x} * 540 / 1080)) throw
    [[ $1 == 1920x1080 ]] && throw="1788 920" || throw="1180 620"
    cat <<EOF
eval game = Entity.GlobalGameState.GameStateMachine
until 300 game.currentState == "GAME_STARTED"
touch 0 down $x $y
ticks 3
touch 0 up $x $y
until 300 game.currentState == "GAME_RUNNING"
ticks 10
touch 0 down $throw
ticks 4
touch 0 up $throw
ticks 4
touch 0 down $throw
ticks 4
touch 0 up $throw
ticks 4
expect Entity.SnowBallCount.Properties.snowballs == 28
${2//;/$'\n'}
set #StokeTxt.Properties.stoke 0
until 300 game.currentState == "GAME_OVER"
EOF
}

# Each row: the screen, the edit of the level, what to play before the game is lost, and then what must be said after
# "FILE, line ", one field for each place that writes the fault. The bird's clamp holds, and its shape is scaled down,
# at 1280x720 only. A setter that failed and went on would leave a null behind, which the write would refuse.
while IFS='|' read -r screen edit before places; do
    IFS='|' read -r -a said <<<"$places"
    for dev in "" --dev; do
        rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
        sed -i "$edit" "$level"
        play "$screen" "$before" >"$work/play.drive"
        status=0
        "$bin/quillmoor-drive" --screen "$screen" --assets "$work/assets" $dev "$work/play.drive" >/dev/null \
            2>"$work/err" || status=$?
        faults=0
        for place in "${said[@]}"; do
            (($(grep -c -F "$level, line $place" "$work/err") == 1)) || faults=$((faults + 1))
        done
        if ((status != 0 || faults != 0)) || [[ $(grep -vc '^MESSAGE: ' "$work/err") != "${#said[@]}" ]]; then
            echo "With '$edit'${dev:+ and $dev}, the game did not play on saying only '$places'. It ended with" \
                "$status and said:" && cat "$work/err"
            failures=$((failures + 1))
        fi
    done
done <<'EOF'
1920x1080|2857s#Game.Screen.width /2#Self.Nope.x /2#||2857, entity FrontBG: Run-time error in "Self.Nope.x /2": Cannot access property x of undefined.
1920x1080|23706s#4.5#Self.Nope.x#||23706, entity TreeOb: Run-time error in "Self.Nope.x": Cannot access property x of undefined.
1920x1080|1746s#Self.Properties.startingXPosition#nosuchfn(1)#||1746, entity TopScoreLabel: Run-time error in "setPoint( nosuchfn(1), -80 )": nosuchfn is not a function.
1920x1080|1746s#Self.Properties.startingXPosition#Self.Nope.x#||1746, entity TopScoreLabel: Run-time error in "setPoint( Self.Nope.x, -80 )": Cannot access property x of undefined.
1920x1080|368s#Properties.score#Properties.scor#||368, entity GlobalGameState: nothing is set: the path #ScoreTxt.Properties.scor leads nowhere, as the component Properties has no member scor
1920x1080|335s,@Music.pause,#StokeTxt.Properties.stoke,||335, entity GlobalGameState: nothing is called: the path #StokeTxt.Properties.stoke leads to no method
1280x720|9421s#Self.Spatial.y#Self.Nope.y#||9421, entity BirdRed: Run-time error in "clampToRange( Self.Nope.y , 195,  Game.Screen.height -65)": Cannot access property y of undefined.
1280x720|9010s#0.55#0#||9009, entity BirdRed: the setter sets nothing: Scaled by (x=0, y=0.55), a collision shape has no area. A collision polygon needs three corners or more that enclose an area.
1920x1080|8803s#Dead#Daed#||8803, entity BirdRed: the setter sets nothing: the state machine BirdState has no state Daed, only Riding, Dead, RidingReset, Hurt
1920x1080|28694s#Self.Properties.speed#Self.Nope.speed#||28694, template ThrowSnowBall: Run-time error in "setPoint( Self.Nope.speed , 0)": Cannot access property speed of undefined.
1920x1080|2872s#PropertyReference#ExpressionReference#;2873s#<toProperty>@BasicSpatial.x</toProperty>#<toExpProperty>Self.Nope.x</toExpProperty>#||2873, entity FrontBG: Run-time error in "Self.Nope.x": Cannot access property x of undefined.
1920x1080|27819s#>0<#>-1<#|until 900 Entity.SnoBro_01.SnoBroState.currentState == "Brave";until 60 Entity.SnoBro_01.Renderer.alpha == 1|27760, entity SnoBro_01: the setter sets nothing: the animation controller SnoBroAnimations has no animation Brave_-1, only Still, Scared, Brave_0, Brave_1, Brave_2, Brave_3, Brave_4|27445, entity SnoBro_01: the setter sets nothing: the animation controller SnoBroAnimations has no animation Brave_-1, only Still, Scared, Brave_0, Brave_1, Brave_2, Brave_3, Brave_4
EOF

on_virtual_display 1280x720 bash "$0" "$bin" window || failures=$((failures + 1))
exit $((failures > 0))
