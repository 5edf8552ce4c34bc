#!/usr/bin/env bash
# The best score that a store holds after a hand edit, or after a kill that cut a game over's two writes apart:
# the game shows scores only, names a value that no run can make once, and keeps the best of every lost run.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
store=$work/data/HighScores.json

# The best score on the game-over overlay at start-up, and the best score once Play is touched.
readonly startAndPlay='get #TopScoreTxt.Renderer.text
touch 0 down 1000 540
ticks 3
touch 0 up 1000 540
ticks 3
get #Globals.Data.BestScore'

# lose SCORE: the run ends with that score, and the overlay shows the best.
lose() {
    printf '%s\n' "$startAndPlay" "set #ScoreTxt.Properties.score $1" 'set #StokeTxt.Properties.stoke 0' \
        'frames 60' 'get #TopScoreTxt.Renderer.text'
}

# quit SCORE: the run is paused and quit with that score.
quit() {
    printf '%s\n' "$startAndPlay" 'set #StokeTxt.Properties.stoke 50' 'frames 300' 'touch 0 down 1780 120' \
        'ticks 3' 'touch 0 up 1780 120' 'frames 60' "set #ScoreTxt.Properties.score $1" \
        'touch 0 down 960 380' 'ticks 3' 'touch 0 up 960 380' 'ticks 3' 'get #TopScoreTxt.Renderer.text'
}

# cut SCORE: the run ends with that score, and the program is killed in the tick in which it ended.
cut() {
    printf '%s\n' "$startAndPlay" "set #ScoreTxt.Properties.score $1" 'set #StokeTxt.Properties.stoke 0' \
        'until 10 Entity.GlobalGameState.GameStateMachine.currentState == "GAME_OVER"'
}

# play SCRIPT PRINTS STORED [SAID]: the shipping game, from the store as it is, prints those lines (blank-separated),
# leaves STORED as "BestScore/NewBestScore" in the store, and says SAID on standard error, or nothing. The game
# is started with $flags.
flags=()
play() {
    local script=$1 prints=$2 stored=$3 said=${4:-} before printed found
    before=$(<"$store")
    printed=$("$bin/quillmoor-drive" "${flags[@]}" --data-dir "$work/data" - <<<"$script" 2>"$work/err" |
        paste -sd ' ')
    found=$(python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); print(d.get("BestScore"), d.get("NewBestScore"), sep="/")' "$store")
    # The developers' configuration also logs the steps of its start.
    if [[ $printed != "$prints" || $found != "$stored" || $(grep -v '^MESSAGE: ' "$work/err") != "$said" ]]; then
        echo "From $before${flags[*]:+ with ${flags[*]}}, expected '$prints', $stored and '$said'."
        echo "The game printed '$printed', left $found and said:" && cat "$work/err"
        failures=$((failures + 1))
    fi
}

# from CONTENT: the store as a hand edit or a cut write left it.
from() {
    mkdir -p "$work/data" && printf '%s\n' "$1" >"$store"
}

# Neither a value that is not a number nor a number that no run can make is a best score.
for value in '"abc"' '[1, 2]' '{"a": 1}' 'true' 'null' '""' '"Infinity"' -5 '"-7"' 1.5 1e308 '"0x10"' \
    '"12 "' '"9007199254740993"'; do
    from "{\"BestScore\": $value}"
    shown=$(python3 -c 'import json, sys; print(json.dumps(json.loads(sys.argv[1]), separators=(",", ":")))' "$value")
    play "$(lose 300)" "0 0 300" 300/300 \
        "The store $store holds $shown under BestScore, which is not a number. It counts as none until BestScore is stored again."
done

# The developers' configuration names each once too.
flags=(--dev)
for value in '"abc"' -5; do
    from "{\"BestScore\": $value}"
    play "$(lose 300)" "0 0 300" 300/300 \
        "The store $store holds $value under BestScore, which is not a number. It counts as none until BestScore is stored again."
done
flags=()

# The text that a store may hold for a number counts as that number.
from '{"BestScore": "700"}'
play "$(lose 300)" "700 700 700" 700/None
from '{"BestScore": 9007199254740992}'
play "$(lose 300)" "9007199254740992 9007199254740992 9007199254740992" 9007199254740992/None

# A kill after "NewBestScore" was written and before "BestScore" was.
from '{"BestScore": 100}'
play "$(cut 700)" "100 100" 100/700
play "$(lose 500)" "700 700 700" 700/700
play "$(lose 900)" "700 700 900" 900/900

# Quitting forfeits a better score, also once the game starts again.
from '{"BestScore": 100}'
play "$(quit 5000)" "100 100 100" 100/None
play "$(lose 50)" "100 100 100" 100/None

exit $((failures > 0))
