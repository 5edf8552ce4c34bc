#!/usr/bin/env bash
# The best score that a store holds after a hand edit: the game shows numbers only, names a value that is not a
# number once, and lets the next run replace it.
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

# play SCRIPT PRINTS STORED [SAID]: the shipping game, from the store as it is, prints those lines (blank-separated),
# leaves that "BestScore" in the store, and says SAID on standard error, or nothing.
play() {
    local script=$1 prints=$2 stored=$3 said=${4:-} before printed found
    before=$(<"$store")
    printed=$("$bin/quillmoor-drive" --data-dir "$work/data" - <<<"$script" 2>"$work/err" | paste -sd ' ')
    found=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get("BestScore"))' "$store")
    if [[ $printed != "$prints" || $found != "$stored" || $(<"$work/err") != "$said" ]]; then
        echo "From $before, expected '$prints', BestScore $stored and '$said'."
        echo "The game printed '$printed', left BestScore $found and said:" && cat "$work/err"
        failures=$((failures + 1))
    fi
}

# from CONTENT: the store as a hand edit left it.
from() {
    mkdir -p "$work/data" && printf '%s\n' "$1" >"$store"
}

for value in '"abc"' '[1, 2]' '{"a": 1}' 'true' 'null' '""' '"Infinity"'; do
    from "{\"BestScore\": $value}"
    shown=$(python3 -c 'import json, sys; print(json.dumps(json.loads(sys.argv[1]), separators=(",", ":")))' "$value")
    play "$(lose 300)" "0 0 300" 300 \
        "The store $store holds $shown under BestScore, which is not a number. It counts as none until BestScore is stored again."
done

# The text that a store may hold for a number counts as that number.
from '{"BestScore": "700"}'
play "$(lose 300)" "700 700 700" 700

exit $((failures > 0))
