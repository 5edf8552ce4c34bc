# Sourced by the tests of the real window: closing it as a player does.

is_managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# close_as_a_player WINDOW GAME: closes the window with the manager's own key, or where none runs, with the
# message that a manager would send; then the game, a child of this shell, must end by itself within a minute
# and with status 0, so that a leak that the sanitizers find fails the test.
close_as_a_player() {
    local window=$1 game=$2 deadline=$((SECONDS + 60)) status=0
    if is_managed; then
        xdotool windowactivate --sync "$window" key alt+F4
    else
        python3 "$(dirname "${BASH_SOURCE[0]}")/closeWindow.py" "$window"
    fi
    while kill -0 "$game" 2>/dev/null; do
        ((SECONDS < deadline)) || { echo "The game did not end when its window was closed." >&2 && return 1; }
        sleep 0.2
    done
    wait "$game" || status=$?
    ((status == 0)) || { echo "The game ended with status $status when its window was closed." >&2 && return 1; }
}
