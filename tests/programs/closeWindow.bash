# Sourced by the tests of the real window: finding the window and its title page, waiting on the window and its
# manager, and closing the window as a player does. The test keeps the processes that must live on in the array
# pids.

# on_virtual_display WxH COMMAND...: runs the command on a virtual display of its own, whose server's process is
# VIRTUAL_DISPLAY_SERVER. The server takes the first display number that is free, which no other test can take at
# the same moment, and names it once it takes clients. A display that resets when its last client leaves refuses
# whoever connects during the reset, and the tests' short-lived probes (xdotool, xprop) come and go while the game
# and the window manager connect: so it never resets.
on_virtual_display() {
    local size=$1 place number server status=0 cookie
    shift
    place=$(mktemp -d)
    cookie=$(mcookie)
    # The server takes every key in its file, whatever display it names; a client takes its own display's.
    xauth -q -f "$place/keys" add :0 . "$cookie" 2>/dev/null
    exec {announced}< <(exec Xvfb -displayfd 1 -screen 0 "${size}x24" -noreset -nolisten tcp -auth "$place/keys" \
        2>"$place/server.log")
    server=$!
    if ! read -r -t 60 number <&"$announced"; then
        echo "The virtual display did not start:" >&2
        cat "$place/server.log" >&2
        kill "$server" 2>/dev/null
        rm -rf "$place"
        return 1
    fi
    exec {announced}<&-
    xauth -q -f "$place/keys" add ":$number" . "$cookie"
    ON_VIRTUAL_DISPLAY=1 VIRTUAL_DISPLAY_SERVER=$server DISPLAY=:$number XAUTHORITY=$place/keys "$@" || status=$?
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$place"
    return "$status"
}

# eventually COMMAND...: repeats a command until it succeeds; a loaded machine may take long. It gives up when
# one of pids has ended or after two minutes, and then shows what the window manager, if one was started,
# wrote.
eventually() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        if ! kill -0 "${pids[@]}" 2>/dev/null || ((SECONDS >= deadline)); then
            echo "Gave up on: $*" >&2
            [[ -z ${manager_pid:-} ]] || show_manager >&2
            exit 1
        fi
        sleep 0.3
    done
}

show_manager() {
    local status
    if ! kill -0 "$manager_pid" 2>/dev/null; then
        status=0
        wait "$manager_pid" || status=$?
        echo "The window manager ended with status $status."
    fi
    if [[ -s $manager_log ]]; then
        echo "The window manager wrote:"
        cat "$manager_log"
    else
        echo "The window manager wrote nothing."
    fi
}

# find_window: sets window to the game's window, once it shows.
find_window() { window=$(xdotool search --onlyvisible --name '^Quillmoor$'); }

# distance_from_title: how far the window is from the title page's picture, in percent; the folder work keeps the
# screenshot. A test that letterboxes the picture has its own.
distance_from_title() {
    import -window "$window" -resize '96x54!' "$work/window.png"
    convert "$work/window.png" \( "$bin/../assets/FrontPage.png" -resize '96x54!' \) -alpha off \
        -compose difference -composite -format '%[fx:round(100*mean)]' info:
}
shows_title() { (($(distance_from_title) <= 4)); }

# window_property NAME [WINDOW]: the ids in a window's property of that name, the root window's by default;
# fails where the window has no such property.
window_property() {
    local value where=(-root)
    [[ -z ${2:-} ]] || where=(-id "$2")
    value=$(xprop "${where[@]}" -notype -f "$1" 32x ' $0+' "$1" 2>/dev/null) || return 1
    [[ $value == "$1 "* ]] || return 1
    echo "${value#"$1" }"
}

# A manager names a window of its own on the root window, and names it again on that window itself: a name
# left behind by a manager that has ended leads nowhere.
is_managed() {
    local check
    check=$(window_property _NET_SUPPORTING_WM_CHECK) &&
        [[ $(window_property _NET_SUPPORTING_WM_CHECK "$check") == "$check" ]]
}

# A manager announces itself before it has taken the windows already on the display and settled in; it lists
# the windows it manages, if only none, once it has.
is_settled() { is_managed && window_property _NET_CLIENT_LIST >/dev/null; }

# start_window_manager FOLDER: starts a window manager that keeps its settings and what it writes in FOLDER,
# adds it to pids and waits until it manages the display.
start_window_manager() {
    manager_log=$1/manager.log
    XDG_CACHE_HOME=$1 XDG_CONFIG_HOME=$1 openbox --sm-disable >"$manager_log" 2>&1 &
    manager_pid=$!
    pids+=("$manager_pid")
    eventually is_settled
}

# close_as_a_player WINDOW GAME: closes the window through its manager, or where none runs, with the message that a
# manager would send; then the game must end well.
close_as_a_player() {
    local window=$1 game=$2 through=()
    is_managed && through=(--by-the-manager)
    python3 "$(dirname "${BASH_SOURCE[0]}")/closeWindow.py" "$window" "${through[@]}"
    ends_well "$window" "$game" "its window was closed"
}

# ends_well WINDOW GAME WHEN [SECONDS]: the game, a child of this shell, must end by itself within a minute, or
# within SECONDS, and with status 0, so that a leak that the sanitizers find fails the test. WHEN says what happened
# to it.
ends_well() {
    local window=$1 game=$2 when=$3 deadline=$((SECONDS + ${4:-60})) status=0
    while kill -0 "$game" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            local left="its window is gone"
            xwininfo -id "$window" >/dev/null 2>&1 && left="its window is still open"
            echo "The game did not end when $when: $left." >&2
            [[ -z ${manager_pid:-} ]] || show_manager >&2
            return 1
        fi
        sleep 0.2
    done
    wait "$game" || status=$?
    ((status == 0)) || { echo "The game ended with status $status when $when." >&2 && return 1; }
}
