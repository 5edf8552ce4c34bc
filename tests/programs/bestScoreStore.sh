#!/usr/bin/env bash
# The best score that a store holds after a hand edit, or after a kill that cut a game over's two writes apart:
# the game shows scores only, names a value that no run can make once, and keeps the best of every lost run. A save
# keeps what is not the game's own: the player's files beside the store, the link to it, its mode, and the keys that
# a hand edit or another game wrote while it ran.
set -uo pipefail
bin=$1
work=$(mktemp -d)
# The small disks that the test mounts go before their folders.
trap 'umount -l "$work/data" "$work/small" 2>/dev/null; rm -rf "$work"' EXIT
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
    printf '%s\n' "$startAndPlay" "$(loseEnd "$1")"
}
loseEnd() {
    printf '%s\n' "set #ScoreTxt.Properties.score $1" 'set #StokeTxt.Properties.stoke 0' 'frames 60' \
        'get #TopScoreTxt.Renderer.text'
}

# quit SCORE: the run is paused and quit with that score.
quit() {
    printf '%s\n' "$startAndPlay" 'set #StokeTxt.Properties.stoke 50' 'frames 300' 'touch 0 down 1780 120' \
        'ticks 3' 'touch 0 up 1780 120' 'frames 60' "set #ScoreTxt.Properties.score $1" \
        'touch 0 down 960 380' 'ticks 3' 'touch 0 up 960 380' 'ticks 3' 'get #TopScoreTxt.Renderer.text'
}

# runs FIRST: after the start, a hundred lost runs, each better than the last: from each game over the next run
# starts at once.
runs() {
    loseEnd "$1"
    for ((run = 1; run < 100; run++)); do
        printf '%s\n' 'set #GlobalGameState.GameStateMachine.currentState "GAME_LOADED"' 'ticks 3' \
            "set #ScoreTxt.Properties.score $(($1 + 2 * run))" 'set #StokeTxt.Properties.stoke 0' 'ticks 3'
    done
}

# cut SCORE: the run ends with that score, and the program is killed in the tick in which it ended.
cut() {
    printf '%s\n' "$startAndPlay" "$(cutEnd "$1")"
}
cutEnd() {
    printf '%s\n' "set #ScoreTxt.Properties.score $1" 'set #StokeTxt.Properties.stoke 0' \
        'until 10 Entity.GlobalGameState.GameStateMachine.currentState == "GAME_OVER"'
}

# stored [KEY...]: what the store holds under "BestScore/NewBestScore", or under the keys given.
stored() {
    (($# > 0)) || set -- BestScore NewBestScore
    python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); print(*(d.get(k) for k in sys.argv[2:]), sep="/")' \
        "$store" "$@"
}

# play SCRIPT PRINTS STORED [SAID]: the shipping game, from the store as it is, prints those lines (blank-separated),
# leaves STORED as "BestScore/NewBestScore" in the store, and says SAID on standard error, or nothing. The game
# is started with $flags, and through $as.
flags=()
as=()
play() {
    local script=$1 prints=$2 stored=$3 said=${4:-} before printed found
    before=$({ tr -d '\0' <"$store"; } 2>/dev/null || echo "no store")
    printed=$("${as[@]}" "$bin/quillmoor-drive" "${flags[@]}" --data-dir "$work/data" - <<<"$script" \
        2>"$work/err" | paste -sd ' ')
    found=$(stored)
    # The developers' configuration also logs the steps of its start.
    if [[ $printed != "$prints" || $found != "$stored" || $(grep -v '^MESSAGE: ' "$work/err") != "$said" ]]; then
        echo "From $before${flags[*]:+ with ${flags[*]}}, expected '$prints', $stored and '$said'."
        echo "The game printed '$printed', left $found and said:" && cat "$work/err"
        failures=$((failures + 1))
    fi
}

# begin GAME: game 3 or 5 starts with the store as it is, through $as, plays the lines that `send GAME` gives it and prints
# them to descriptor GAME + 1, while the test goes on; `finish GAME` ends its script and waits for it.
games=()
begin() {
    mkfifo "$work/in$1" "$work/out$1"
    # Neither game may hold the other's script open.
    "${as[@]}" "$bin/quillmoor-drive" --data-dir "$work/data" - <"$work/in$1" >"$work/out$1" 2>>"$work/err" 3>&- 4>&- 7>&- &
    games[$1]=$!
    eval "exec $1>\"\$work/in$1\" $(($1 + 1))<\"\$work/out$1\""
}
send() {
    printf '%s\n' "$2" >&"$1"
}
# receive GAME COUNT: the next COUNT lines that the game prints, blank-separated.
receive() {
    local line lines=()
    for ((n = 0; n < $2; n++)); do
        read -r line <&$(($1 + 1)) && lines+=("$line")
    done
    echo "${lines[*]}"
}
finish() {
    eval "exec $1>&-"
    cat <&$(($1 + 1)) >/dev/null
    eval "exec $(($1 + 1))<&-"
    rm "$work/in$1" "$work/out$1"
    wait "${games[$1]}"
}

# lost KEY=JSON...: what the end says is lost when the program stored those values: each key whose value the store's
# file does not hold, in the order given.
lost() {
    python3 -c 'import json, sys
held = json.load(open(sys.argv[1]))
keys = [k for k, v in (a.split("=", 1) for a in sys.argv[2:]) if held.get(k) != json.loads(v)]
if len(keys) == 1:
    print(f"The new value of {keys[0]} is lost.")
elif keys:
    print("The new values of", ", ".join(keys[:-1]), "and", keys[-1], "are lost.")' "$store" "$@"
}

# expect WHAT FOUND WANTED: notes a difference.
expect() {
    if [[ $2 != "$3" ]]; then
        echo "$1: expected '$3', found '$2'."
        failures=$((failures + 1))
    fi
}

# from CONTENT: the store as a hand edit or a cut write left it.
from() {
    rm -rf "$work/data" && mkdir -p "$work/data" && printf '%s\n' "$1" >"$store"
}

# Neither a value that is not a number nor a number that no run can make is a best score.
for value in '"abc"' '[1, 2]' '{"a": 1}' 'true' 'null' '""' '"Infinity"' -5 '"-7"' 1.5 1e308 '"0x10"' \
    '"12 "' '"9007199254740993"'; do
    from "{\"BestScore\": $value}"
    play "$(lose 300)" "0 0 300" 300/300 \
        "The store $store holds $value under BestScore, which is not a whole number from 0 to 9007199254740992. It counts as none until BestScore is stored again."
done

# The developers' configuration names each once too.
flags=(--dev)
for value in '"abc"' -5; do
    from "{\"BestScore\": $value}"
    play "$(lose 300)" "0 0 300" 300/300 \
        "The store $store holds $value under BestScore, which is not a whole number from 0 to 9007199254740992. It counts as none until BestScore is stored again."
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

# The player's own files beside the store stay, and so do the store's mode and the link that a player keeps it
# through, whose file gets the new best.
rm -rf "$work/data" "$work/synced" && mkdir -p "$work/data" "$work/synced"
printf '%s\n' '{"BestScore": 100}' >"$work/synced/HighScores.json"
chmod 644 "$work/synced/HighScores.json"
ln -s ../synced/HighScores.json "$store"
for copy in backup before saved1; do
    echo "$copy" >"$store.$copy"
done
play "$(lose 700)" "100 100 700" 700/700
expect "The store" "$(readlink "$store") $(stat -c %a "$work/synced/HighScores.json")" "../synced/HighScores.json 644"
expect "The file that the store links to" "$(store=$work/synced/HighScores.json stored)" 700/700
expect "The copies" "$(cat "$store".{backup,before,saved1} | paste -sd ' ')" "backup before saved1"
expect "The files" "$(find "$work/data" "$work/synced" | sort | sed "s|$work/||" | paste -sd ' ')" \
    "data data/HighScores.json data/HighScores.json.backup data/HighScores.json.before data/HighScores.json.saved1 synced synced/HighScores.json"

# A key written by hand while the game runs stays.
from '{"BestScore": 100}'
chmod 644 "$store"
: >"$work/err"
begin 3
send 3 "$startAndPlay"
expect "The start" "$(receive 3 2)" "100 100"
printf '%s\n' '{"BestScore": 100, "Mine": "keep me"}' >"$store"
send 3 "$(loseEnd 700)"
expect "The game over" "$(receive 3 1)" "700"
finish 3
expect "After a hand edit, the store" "$(stored BestScore NewBestScore Mine) $(stat -c %a "$store")" \
    "700/700/keep me 644"

# A hand edit that broke the store while the game ran is kept aside, named, and the game over saves anew.
from '{"BestScore": 100}'
: >"$work/err"
begin 3
send 3 "$startAndPlay"
expect "The start" "$(receive 3 2)" "100 100"
printf '%s\n' '{"BestScore": 100, "Mine": "keep me",}' >"$store"
send 3 "$(loseEnd 700)"
expect "The game over" "$(receive 3 1)" "700"
finish 3
expect "After a broken edit, the store" "$(stored) $(<"$store.corrupt")" '700/700 {"BestScore": 100, "Mine": "keep me",}'
expect "What the game said of it, in lines, and naming the copy" \
    "$(wc -l <"$work/err") $(grep -cF "The store $store is unusable and is kept as HighScores.json.corrupt. " "$work/err")" \
    "1 1"

# bothStart: games 3 and 5 start from a best of 100 at once, and Play is touched in each.
bothStart() {
    from '{"BestScore": 100}'
    : >"$work/err"
    begin 3
    begin 5
    send 3 "$startAndPlay"
    send 5 "$startAndPlay"
    expect "The first start" "$(receive 3 2)" "100 100"
    expect "The second start" "$(receive 5 2)" "100 100"
}

# Two games at once: the second, cut short after its first write, keeps the best that the first wrote.
bothStart
send 3 "$(loseEnd 700)"
finish 3
send 5 "$(cutEnd 300)"
finish 5
expect "After two games, the store" "$(stored)" "700/300"
expect "What the games said" "$(<"$work/err")" ""
play "$(lose 50)" "700 700 700" 700/300

# Two games on one store, each losing a hundred runs, and an editor that takes turns with their saves through the
# lock on the folder: no save fails, and no edit is lost.
bothStart
rm -f "$work/done"
python3 - "$work/data" "$work/done" >"$work/edits" 3>&- 4>&- 5>&- 6>&- <<'EDITOR' &
import fcntl, json, os, sys, time
folder, done = sys.argv[1:]
store = os.path.join(folder, "HighScores.json")
lock = os.open(folder, os.O_RDONLY)
edits = 0
while not os.path.exists(done):
    fcntl.flock(lock, fcntl.LOCK_EX)
    with open(store) as file:
        content = json.load(file)
    content[f"Edit{edits}"] = edits
    with open(store, "w") as file:
        json.dump(content, file)
    fcntl.flock(lock, fcntl.LOCK_UN)
    edits += 1
    time.sleep(0.002)
print(edits)
EDITOR
editor=$!
send 3 "$(runs 1000)"
send 5 "$(runs 1001)"
finish 3
finish 5
touch "$work/done"
wait "$editor"
expect "What two games said" "$(<"$work/err")" ""
expect "The edits kept" "$(python3 -c 'import json, sys; print(sum(k.startswith("Edit") for k in json.load(open(sys.argv[1]))))' "$store")" \
    "$(<"$work/edits")"
case $(stored) in
119[89]/119[89]) ;;
*) expect "The best of two games" "$(stored)" "the last of either, 1198 or 1199, under each key" ;;
esac

# A save that finds the folder locked, by a script that takes turns with the game, lets the game run on and
# saves once the lock is free; one still locked when the game ends is named in one line. lockData holds the lock
# as such a script does, until unlockData.
lockData() {
    mkfifo "$work/unlock"
    flock -o "$work/data" sh -c ': >"$1"; exec cat "$2" >/dev/null' - "$work/held" "$work/unlock" 3>&- 4>&- &
    holder=$!
    exec 7>"$work/unlock"
    until [[ -e $work/held ]]; do sleep 0.01; done
}
unlockData() {
    exec 7>&-
    wait "$holder"
    rm "$work/unlock" "$work/held"
}
from '{"BestScore": 100}'
: >"$work/err"
begin 3
send 3 "$startAndPlay"
expect "The start" "$(receive 3 2)" "100 100"
lockData
send 3 "$(loseEnd 700)"
expect "The game over beside a locked folder" "$(receive 3 1)" "700"
expect "The store while the folder is locked" "$(stored)" 100/None
unlockData
finish 3
expect "The store once the lock is free" "$(stored)" 700/700
expect "What the game said" "$(<"$work/err")" ""

# At the end the game waits for a save of another program, which a slow disk makes last seconds, and says so;
# only one that holds the folder past that wait is named as lost. The folder is locked once the game has read the
# store, for its start waits for the lock too.
readonly waiting="Saving $store: waiting for another program to let go of its folder"
: >"$work/err"
begin 3
send 3 "$startAndPlay"
expect "The start" "$(receive 3 2)" "700 700"
lockData
send 3 "$(loseEnd 1000)"
expect "The game over beside a locked folder" "$(receive 3 1)" "1000"
# The script ends, and so the game; the other program lets go once the game has said that it waits.
exec 3>&-
until grep -qF "$waiting" "$work/err" || ! kill -0 "${games[3]}" 2>/dev/null; do sleep 0.05; done
unlockData
finish 3
expect "What the game said at its end beside a save that takes seconds" "$(<"$work/err")" "$waiting"
expect "The store after the end" "$(stored)" 1000/1000

: >"$work/err"
begin 3
send 3 "$startAndPlay"
expect "The start" "$(receive 3 2)" "1000 1000"
lockData
send 3 "$(loseEnd 1100)"
expect "The game over beside a locked folder" "$(receive 3 1)" "1100"
finish 3
expect "What the game said at its end" "$(<"$work/err")" "$waiting
Cannot write $store: The program ended while another program held its folder. $(lost NewBestScore=1100 BestScore=1100)"
expect "The store after the end" "$(stored)" 1000/1000
unlockData

# A new best is kept in two saves a tick apart, and another program takes the folder between them, while the first
# save's syncs take seconds, and holds it for longer than the end waits. The first save lands, and the end names
# what only the second was to write. The game answers the first save until it writes its draft; it plays no tick
# after that until the other program holds the folder.
if command -v strace >/dev/null; then
    from '{"BestScore": 100}'
    : >"$work/err"
    as=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -o /dev/null -e trace=fsync
        -e inject=fsync:delay_enter=1500ms)
    begin 3
    as=()
    send 3 "$startAndPlay"
    expect "The start" "$(receive 3 2)" "100 100"
    send 3 "$(cutEnd 700)"
    until compgen -G "$work/data/.HighScores.json.draft-*" >/dev/null || [[ $(stored) != 100/None ]]; do
        send 3 $'ticks 1\nget #Globals.Data.BestScore'
        receive 3 1 >/dev/null
    done
    lockData
    expect "The store once the first save has landed" "$(stored)" 100/700
    finish 3
    unlockData
    expect "What the game said at its end, with another program between its two saves" "$(<"$work/err")" "$waiting
Cannot write $store: The program ended while another program held its folder. $(lost NewBestScore=700 BestScore=700)"
    expect "The store after the end" "$(stored)" 100/700
    play "$(lose 50)" "700 700 700" 700/700
fi

# A script that rewrites the store in place under the folder's lock, as the store's documentation invites: it
# empties the file, holds it so until the game has said for a second that it waits, and writes it whole. The game
# starts meanwhile, and the run that it then loses keeps the script's best.
from '{"BestScore": 100}'
: >"$work/err"
flock -o "$work/data" sh -c ': >"$1"; timeout 20 sh -c "until grep -q Waiting \"\$0\"; do sleep 0.05; done" "$2"
    printf "%s\n" "{\"BestScore\": 5000}" >"$1"' - "$store" "$work/err" 3>&- 4>&- &
until ! flock -n "$work/data" true; do sleep 0.01; done
play "$(lose 300)" "5000 5000 5000" 5000/None \
    "Waiting for another program to let the folder of the store $store go: the game starts once it is read, or in 4 seconds without it."
wait
expect "The files after a script's rewrite" "$(cd "$work/data" && ls -A | paste -sd ' ')" "HighScores.json"
# One that holds it longer than the start waits: the game plays without the store, and leaves it as it is.
lockData
play "$(lose 300)" "0 0 300" 5000/None \
    "Waiting for another program to let the folder of the store $store go: the game starts once it is read, or in 4 seconds without it.
Cannot read $store: Another program has held its folder for 5 seconds. The store is left as it is, and nothing is saved to it until the program starts again."
unlockData

# A store that holds a NUL byte and junk after its object, as another tool may leave it, is malformed there: it is
# kept aside, named, and the game starts from no best.
from ''
printf '{"BestScore": 5000}\n\0junk' >"$store"
play "$(lose 300)" "0 0 300" 300/300 \
    "The store $store is unusable and is kept as HighScores.json.corrupt. Malformed JSON in line 2, column 1: unexpected NUL byte; expected end of input."
expect "The store kept aside" "$(od -An -c "$store.corrupt" | tr -s ' ' | paste -sd ' ')" \
    "$(printf '{"BestScore": 5000}\n\0junk' | od -An -c | tr -s ' ' | paste -sd ' ')"

# Where the folder cannot be locked, as on some network file systems, each rename is still made to last.
if ! command -v strace >/dev/null; then
    echo "Skipped the store on a folder that locks nothing: strace is missing."
else
    from '{"BestScore": 100}'
    strace -f -qq -y -e trace=rename,fsync,flock -e inject=flock:error=ENOLCK -o "$work/calls" \
        "$bin/quillmoor-drive" --data-dir "$work/data" - <<<"$(lose 700)" >/dev/null 2>"$work/err"
    expect "Through a folder that locks nothing, the store" "$(stored)" 700/700
    renames=$(grep -c 'rename(' "$work/calls")
    expect "Renames, and the folder synced after each" \
        "$((renames > 0)) $(grep -A1 'rename(' "$work/calls" | grep -c "fsync([0-9]*<$work/data>)")" "1 $renames"
fi

# A disk whose every sync takes seconds: the end waits for it, and the best lands. One that does not answer is
# waited for as long as the end's bound, and the save that it holds is named as lost, or, when the disk does not
# answer the sync of the folder after the rename, as one that may not last; the game ends all the same. With each
# sync taking 6 seconds, the first of the game over's two saves lands and the end gives up the second. strace counts
# the syncs of each of the saves' threads. The leak checker cannot look on while strace traces the game.
if command -v strace >/dev/null; then
    for delay in 1500ms 3s 6s 120s 120s:when=2; do
        from '{"BestScore": 100}'
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o /dev/null -e trace=fsync \
            -e inject=fsync:delay_enter=$delay "$bin/quillmoor-drive" --data-dir "$work/data" - <<<"$(lose 700)" \
            >/dev/null 2>"$work/err" &
        tracer=$!
        until game=$(pgrep -P "$tracer"); do sleep 0.01; done
        # strace keeps a sync that it delays to the end of the delay, after the game has ended: the game has
        # ended once it waits to be reaped. Well within the minute.
        for ((tenths = 0; tenths < 600; tenths++)); do
            [[ $(awk '/^State:/ { print $2 }' "/proc/$game/status" 2>/dev/null) =~ ^(Z|)$ ]] && break
            sleep 0.1
        done
        kill -KILL "$tracer" 2>/dev/null
        wait "$tracer" 2>/dev/null
        # strace says that it was cut short.
        said=$(grep -v '^strace: ' "$work/err")
        if [[ $delay == 120s || $delay == 6s ]]; then
            expect "Through a disk whose syncs take $delay, the end and the store" "$((tenths < 600)) $(stored) $said" \
                "1 $([[ $delay == 6s ]] && echo 100/700 || echo 100/None) Cannot write $store: The program ended while the save was writing it. $(lost NewBestScore=700 BestScore=700)"
        elif [[ $delay == *when=2 ]]; then
            expect "Through a disk that does not answer after the rename, the end and the store" \
                "$((tenths < 600)) $(stored) $said" \
                "1 100/700 Saving $store: The program ended while the disk was putting the save in place, which it may not finish. $(lost NewBestScore=700 BestScore=700)"
        else
            expect "Through a disk that syncs in $delay, the end and the store" "$((tenths < 600)) $(stored) $said" \
                "1 700/700 "
        fi
    done
fi

# A store that its owner made read-only stays as it is, and the game plays on.
from '{"BestScore": 100}'
chmod 444 "$store"
play "$(lose 700)" "100 100 700" 100/None \
    "Cannot write $store: The file is read-only. The store is left as it is, and nothing is saved to it until the program starts again."
expect "A read-only store" "$(cat "$store") $(stat -c %a "$store")" '{"BestScore": 100} 444'

# Only a plain file of a draft's name is a draft that a kill left.
from '{"BestScore": 100}'
mkdir "$work/data/.HighScores.json.draft-f0ld3r"
ln -s ../mine "$work/data/.HighScores.json.draft-l1nk3d"
echo cut >"$work/data/.HighScores.json.draft-d3ad00"
play "$(lose 700)" "100 100 700" 700/700
expect "What looks like a draft" "$(cd "$work/data" && find . -name '.*draft*' | sort | paste -sd ' ')" \
    "./.HighScores.json.draft-f0ld3r ./.HighScores.json.draft-l1nk3d"

# A store that the player shares with a group keeps its group, and its owner as far as the system lets the game:
# root keeps both, and a player who is not the owner becomes it.
player=(setpriv --reuid=nobody --regid=nogroup --groups=users)
if ((EUID != 0)) || ! getent group users >/dev/null; then
    echo "Skipped the shared stores: here no file can be given to another user and the group users."
else
    from '{"BestScore": 100}'
    chown nobody:users "$store" && chmod 660 "$store"
    play "$(lose 700)" "100 100 700" 700/700
    expect "A shared store saved by root" "$(stat -c '%U %G %a' "$store")" "nobody users 660"

    from '{"BestScore": 100}'
    chmod 711 "$work" && chown nobody "$work/data" && chown root:users "$store" && chmod 660 "$store"
    if ! "${player[@]}" "$bin/quillmoor-drive" --help >/dev/null 2>&1; then
        echo "Skipped the store shared by a player: here the game cannot run as nobody."
    else
        as=("${player[@]}")
        play "$(lose 700)" "100 100 700" 700/700
        as=()
        expect "A shared store saved by a player" "$(stat -c '%U %G %a' "$store")" "nobody users 660"
    fi
    chmod 700 "$work"
fi

# said SCRIPT: what the game says on standard error, started through $as.
said() {
    "${as[@]}" "$bin/quillmoor-drive" --data-dir "$work/data" - <<<"$1" 2>&1 >/dev/null
}
# failsToSave WHAT FAILURE: the game over's saves fail, and the end, which tries once more, names what the store
# lacks, after FAILURE alone when the game took the failure before its end.
readonly lostBoth="The new values of NewBestScore and BestScore are lost."
failsToSave() {
    local found
    found=$(said "$(lose 700)")
    case $found in
    "$2. $lostBoth" | "$2"$'\n'"$2. $lostBoth") ;;
    *) expect "$1" "$found" "[$2, then] $2. $lostBoth" ;;
    esac
}
# A save that fails names the file that a link leads to, and the link.
rm -rf "$work/data" "$work/synced" && mkdir -p "$work/data"
ln -s ../synced/HighScores.json "$store"
failsToSave "Through a link into a missing folder" \
    "Cannot write $(realpath -m "$work/synced/HighScores.json") (through the link $store): No such file or directory"
rm -rf "$work/data" && ln -s nowhere "$work/data"
failsToSave "Into a folder that is a dangling link" \
    "Cannot write $(realpath -m "$work/nowhere/HighScores.json") (through the link $work/data): No such file or directory"
rm -rf "$work/data" "$work/locked" && mkdir -p "$work/data" "$work/locked"
printf '%s\n' '{"BestScore": 100}' >"$work/locked/HighScores.json" && chmod 555 "$work/locked"
ln -s ../locked/HighScores.json "$store"
((EUID != 0)) || as=(setpriv --bounding-set=-dac_override,-dac_read_search)
if ! "${as[@]}" true; then
    echo "Skipped the link into a folder that cannot be written: here root writes in it all the same."
else
    failsToSave "Through a link into a folder that cannot be written" \
        "Cannot write $(realpath -m "$work/locked/HighScores.json") (through the link $store): Permission denied"
fi
as=()
chmod 755 "$work/locked"

# A new store is the player's alone.
rm -rf "$work/data"
play "$(lose 300)" "0 0 300" 300/300
expect "A new store's mode" "$(stat -c %a "$store")" 600

# Numbers: a key that the game did not change stays as the file has it, byte for byte, though a double holds
# none of these; the game writes its own whole numbers as digits; a number that is no best score is named as the
# file has it.
for value in 9007199254740993 9007199254740994 76561198000000001 1e400 '[1,  2.50]'; do
    from "{\"BestScore\": $value}"
    play "$(lose 300)" "0 0 300" 300/300 \
        "The store $store holds $value under BestScore, which is not a whole number from 0 to 9007199254740992. It counts as none until BestScore is stored again."
done
from '{"BestScore": 100, "Id": 76561198000000001, "Steam": 12345678901234567890, "Mine": [2147483648, -0.0, 1.50]}'
play "$(lose 3000000000)" "100 100 3000000000" 3000000000/3000000000
expect "After a best of 3000000000, the store" "$(<"$store")" '{
  "BestScore": 3000000000,
  "Id": 76561198000000001,
  "Steam": 12345678901234567890,
  "Mine": [2147483648, -0.0, 1.50],
  "NewBestScore": 3000000000
}'
play "$(lose 9007199254740992)" "3000000000 3000000000 9007199254740992" 9007199254740992/9007199254740992
expect "After a best of 2^53, the store" "$(grep -c '": 9007199254740992,\?$' "$store") $(grep -c '"Id": 76561198000000001,$' "$store")" "2 1"

# untilSaid GAME TEXT: the game plays tick by tick until it has said TEXT, for a minute at most.
untilSaid() {
    for ((tries = 0; tries < 600; tries++)); do
        grep -qF "$2" "$work/err" && return
        send "$1" $'ticks 1\nget #Globals.Data.BestScore'
        receive "$1" 1 >/dev/null
        sleep 0.1
    done
}
# untilIdle GAME THREADS: the game plays tick by tick until it runs THREADS threads again, as it does when no save
# runs, for a minute at most. A save that follows one that failed starts in the same tick as that failure is said.
untilIdle() {
    for ((tries = 0; tries < 600; tries++)); do
        (($(ls "/proc/${games[$1]}/task" | wc -l) <= $2)) && return
        send "$1" $'ticks 1\nget #Globals.Data.BestScore'
        receive "$1" 1 >/dev/null
        sleep 0.1
    done
}
# failing AGAIN SETUP BREAK MEND STORED SAID: a game starts from a best of 100 that SETUP writes; BREAK makes the
# store unwritable once the game has started, and the run that it loses makes a new best of 700, whose saves fail
# and are named once. With AGAIN 1, MEND makes room before the end, which saves them; otherwise the end names what
# the store lacks, and MEND follows it. STORED and SAID as for play.
failing() {
    local again=$1 setup=$2 break=$3 mend=$4 idle
    eval "$setup"
    : >"$work/err"
    begin 3
    send 3 "$startAndPlay"
    expect "The start" "$(receive 3 2)" "100 100"
    idle=$(ls "/proc/${games[3]}/task" | wc -l)
    eval "$break"
    send 3 "$(loseEnd 700)"
    expect "The game over" "$(receive 3 1)" "700"
    # Each of the game over's saves has failed.
    untilSaid 3 "Cannot write"
    untilIdle 3 "$idle"
    ((again)) && eval "$mend"
    finish 3
    expect "The store after the end ($break, mended: $again)" "$(stored)" "$5"
    expect "What the game said ($break, mended: $again)" "$(<"$work/err")" "$6"
    ((again)) || eval "$mend"
}

# failingBothWays SETUP BREAK MEND FAILURE: `failing` with the cause mended before the end, which then saves the
# new best after the one FAILURE line, and with it kept, when the end names with FAILURE what the store lacks.
failingBothWays() {
    local again
    for again in 1 0; do
        failing "$again" "$1" "$2" "$3" "$( ((again)) && echo 700/700 || echo 100/None)" \
            "$4$( ((again)) || printf '\n%s' "$4. $lostBoth")"
    done
}

# The data folder is a small disk (64 KiB) that fills while the game runs: once room is made the end saves the new
# best; while the disk stays full the end names what the store lacks. The same when the folder behind a link is
# remounted read-only, and when it is made the owner's alone (555) for a game that another user runs.
rm -rf "$work/data" "$work/small" && mkdir -p "$work/data" "$work/small"
if ! mount -t tmpfs -o size=64k tmpfs "$work/data" 2>/dev/null; then
    echo "Skipped the stores on a small disk: here no disk can be mounted (that takes root)."
else
    mount -t tmpfs -o size=64k tmpfs "$work/small"
    readonly full="Cannot write $store: No space left on device"
    failingBothWays "printf '%s\n' '{\"BestScore\": 100}' >\"\$store\"" \
        "head -c 1M /dev/zero >\"\$work/data/filler\" 2>/dev/null" "rm \"\$work/data/filler\"" "$full"
    umount "$work/data"
    ln -s ../small/HighScores.json "$store"
    readonly readOnly="Cannot write $work/small/HighScores.json (through the link $store): The disk is read-only"
    failingBothWays "printf '%s\n' '{\"BestScore\": 100}' >\"\$work/small/HighScores.json\"" \
        "mount -o remount,ro \"\$work/small\"" "mount -o remount,rw \"\$work/small\"" "$readOnly"
    umount "$work/small"
    chmod 711 "$work" && chown nobody "$work/data" "$work/small"
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    if ! "${as[@]}" "$bin/quillmoor-drive" --help >/dev/null 2>&1; then
        echo "Skipped the folder that its owner made 555: here the game cannot run as nobody."
    else
        readonly denied="Cannot write $work/small/HighScores.json (through the link $store): Permission denied"
        failingBothWays \
            "printf '%s\n' '{\"BestScore\": 100}' >\"\$work/small/HighScores.json\"; chown nobody \"\$work/small/HighScores.json\"" \
            "chmod 555 \"\$work/small\"" "chmod 755 \"\$work/small\"" "$denied"
    fi
    as=()
    chmod 700 "$work"
fi

exit $((failures > 0))
