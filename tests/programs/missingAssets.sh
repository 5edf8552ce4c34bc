#!/usr/bin/env bash
# Each file of the assets in turn taken away, left empty, put as a folder, closed to reading, holding what is no file
# of its kind, holding a well-formed file of another kind, or, for a picture, a picture of one pixel. Where a run
# cannot be played without it, the game ends at the start and names it; otherwise it plays the tour of every page and
# button of the game, and says one thing: which file it could not read or use.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# What the game does without each file. The first atlas holds the birds, the pickups, the throw button and every
# button of the pause and game-over overlays: without it there is nothing to steer and nothing to press. The second
# holds the obstacles, which would end a run unseen. Without its descriptors or its level there is nothing to show.
declare -A without=(
    [ATLAS_ONE.png]=ends [ATLAS_ONE.json]=ends [ATLAS_TWO.png]=ends [ATLAS_TWO.json]=ends
    [levels/GlobalsDescriptor.xml]=ends [levels/LevelsDescriptor.xml]=ends [levels/level0.dvelevel]=ends
    [FrontPage.png]=plays [Hows.png]=plays [PauseButton.png]=plays [Tips.png]=plays
    [MountainsSM.gtex]=plays [SkySM.gtex]=plays [SlopeSM.gtex]=plays
    [BeatUp.fnt]=plays [BeatUp.png]=plays [Track.fnt]=plays [Track.png]=plays [score.fnt]=plays [score.png]=plays
    [HooRaaay.mp3]=plays [SnowFlake.mp3]=plays [SoftButton.mp3]=plays [StokedFriend.mp3]=plays [TheGnar.mp3]=plays
    [WooHoo.mp3]=plays
)

assets=$bin/../assets
files=$(cd "$assets" && find . -type f -printf '%P\n')
for name in $files; do
    [[ -n ${without[$name]:-} ]] || { echo "No row says what the game does without $name." && failures=$((failures + 1)); }
done
for name in "${!without[@]}"; do
    [[ -f $assets/$name ]] || { echo "The row for $name names no file of the assets." && failures=$((failures + 1)); }
done

# The tour of each size is its scenario's: the how-to page, a run in which the bird is steered and throws, the pause
# overlay with both sound switches and the tips page, two game overs, Menu back to the title, and a run that is quit.
# Without its music a run is silent, which the scenario would take for a fault.
declare -A tour=([1920x1080]=large [1280x720]=medium [800x480]=small)
scenarios=$(dirname "$0")/../scenarios
for screen in "${!tour[@]}"; do
    sed 's/ && Entity\.GlobalGameState\.Music\.playing$//' "$scenarios/tour-${tour[$screen]}.drive" >"$work/$screen.drive"
done

# What a player or a modder puts in a file's place by mistake: a well-formed file of another kind, made as its own
# tools make it. A descriptor or a level holds another of the game's XML files; a font's description holds a
# descriptor; a frame list is laid out as the packer's other layout, its frames keyed by their names; a picture is
# saved as WebP; a layer texture is a PNG that a paint program writes; a sound is a WAV.
other=$work/other
mkdir -p "$other/levels" "$work/1x1"
cp "$assets/BeatUp.fnt" "$other/levels/GlobalsDescriptor.xml"
cp "$assets/levels/GlobalsDescriptor.xml" "$other/levels/LevelsDescriptor.xml"
cp "$assets/levels/LevelsDescriptor.xml" "$other/levels/level0.dvelevel"
python3 - "$assets" "$other" <<'EOF'
import json, math, struct, sys, wave
assets, other = sys.argv[1:]
for atlas in ("ATLAS_ONE", "ATLAS_TWO"):
    with open(f"{assets}/{atlas}.json") as listed:
        frames = json.load(listed)["frames"]
    keyed = {frame.pop("filename"): frame for frame in frames}
    with open(f"{other}/{atlas}.json", "w") as written:
        json.dump({"frames": keyed, "meta": {"image": f"{atlas}.png", "format": "RGBA8888"}}, written, indent=2)
with wave.open(f"{other}/sound.wav", "wb") as sound:
    sound.setnchannels(1), sound.setsampwidth(2), sound.setframerate(22050)
    sound.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i / 10))) for i in range(22050)))
EOF
convert -size 2048x2048 gradient:'#6ea6dc-#f4f8fc' png32:"$other/layer.png"
for name in "${!without[@]}"; do
    case $name in
    *.fnt) cp "$assets/levels/GlobalsDescriptor.xml" "$other/$name" ;;
    *.gtex) cp "$other/layer.png" "$other/$name" ;;
    *.mp3) cp "$other/sound.wav" "$other/$name" ;;
    *.png)
        convert "$assets/$name" webp:"$other/$name" &
        # A picture of one pixel, as a picture shrunk to nothing is saved.
        convert "$assets/$name" -resize '1x1!' png32:"$work/1x1/$name" &
        ;;
    esac
done
wait

# Root reads a file of mode 000 all the same, unless it gives up the capabilities that pass over a file's mode.
closed=()
((EUID != 0)) || closed=(setpriv --bounding-set=-dac_override,-dac_read_search)
forms=(missing empty folder unreadable foreign other 1x1)
touch "$work/probe" && chmod 000 "$work/probe"
if ! "${closed[@]}" true || "${closed[@]}" cat "$work/probe" 2>/dev/null; then
    echo "Skipped the unreadable files: here a file of mode 000 is read all the same."
    forms=(missing empty folder foreign other 1x1)
fi

# spoil FORM NAME FILE
spoil() {
    case $1 in
    missing) rm "$3" ;;
    empty) : >"$3" ;;
    folder) rm "$3" && mkdir "$3" ;;
    unreadable) chmod 000 "$3" ;;
    # Content that every kind's reader can take in, but that is no file of its kind.
    foreign) echo '{}' >"$3" ;;
    other) cp "$other/$2" "$3" ;;
    1x1) cp "$work/1x1/$2" "$3" ;;
    esac
}

# The lines of standard error that are not the log's, which only --dev writes.
said() { grep -Ev '^(ERROR|WARNING|DEBUG|INFO|MESSAGE): ' "$1"; }

# outcome FORM NAME: what the game does with NAME spoiled as FORM says. A picture of one pixel is named where a list
# beside it, a frame list or a font's description, names frames that it cannot hold; a page is just a small one.
outcome() {
    if [[ $1 == 1x1 && ${without[$2]} == plays && ! -e $assets/${2%.png}.fnt ]]; then
        echo drawn
    else
        echo "${without[$2]}"
    fi
}

# try FORM NAME SCREEN [--dev]: plays the tour of that screen on a copy of the assets in which NAME is spoiled as FORM
# says, and writes what went wrong to its folder's file "problem".
try() {
    local form=$1 name=$2 screen=$3 dev=${4:-} status problem=
    local run=$work/${name//\//-}.$form.$screen$dev
    mkdir "$run" && cp -r "$assets" "$run/assets"
    spoil "$form" "$name" "$run/assets/$name"
    "${closed[@]}" timeout 120 "$bin/quillmoor-drive" --screen "$screen" ${dev:+"$dev"} --assets "$run/assets" \
        "$work/$screen.drive" >"$run/out" 2>"$run/err"
    status=$?
    case $(outcome "$form" "$name") in
    ends)
        # The last word, with --dev too, is why: a file that was read is one that cannot be used.
        case $form in
        missing | folder | unreadable) why="it could not read $name in $run/assets." ;;
        *) why="it cannot use $run/assets/$name." ;;
        esac
        if ((status != 1)) || [[ -s $run/out ]] || [[ $(tail -n 1 "$run/err") != "Quillmoor cannot start: "*"$why"* ]]
        then
            problem="did not end at the start, naming it (status $status)"
        fi
        ;;
    plays)
        # One line names the file where it was looked for: the log's, with --dev, or else the report. Every thing
        # that asks for the file meets its fault, and the log says that once too.
        if ((status != 0)) || [[ $(grep -cF "$run/assets/$name" "$run/err") != 1 ]] ||
            { [[ -z $dev ]] && [[ $(said "$run/err" | wc -l) != 1 ]]; }; then
            problem="did not play with one error that names it (status $status)"
        elif [[ -n $(sort "$run/err" | uniq -d) ]]; then
            problem="said a line more than once"
        fi
        ;;
    drawn)
        if ((status != 0)) || grep -qv '^MESSAGE: ' "$run/err"; then
            problem="did not play without a word (status $status)"
        fi
        ;;
    esac
    [[ -z $problem ]] || { echo "With $name $form at $screen${dev:+ with $dev} the game $problem. It said:" && cat "$run/err"; } \
        >"$run/problem"
    rm -rf "$run/assets"
}

# Every form of every file is tried on the large screen without --dev, and once more on one of the other sizes or
# with --dev, turn by turn, so that each of them sees every form.
elsewhere=("1920x1080 --dev" "1280x720" "1280x720 --dev" "800x480" "800x480 --dev")
runs=()
turn=0
for name in $(printf '%s\n' "${!without[@]}" | sort); do
    for form in "${forms[@]}"; do
        [[ $form != 1x1 || $name == *.png ]] || continue
        runs+=("$form $name 1920x1080" "$form $name ${elsewhere[turn % ${#elsewhere[@]}]}")
        turn=$((turn + 1))
    done
done

# The runs go side by side on half of the cores.
side_by_side=$(($(nproc) / 2 > 1 ? $(nproc) / 2 : 1))
for run in "${runs[@]}"; do
    (($(jobs -rp | wc -l) < side_by_side)) || wait -n
    # Unquoted, the run splits into its words.
    try $run &
done
wait
for problem in "$work"/*/problem; do
    [[ ! -e $problem ]] || { cat "$problem" && failures=$((failures + 1)); }
done

exit $((failures > 0))
