#!/usr/bin/env bash
# Every file that the game reads, cut short or with a stretch of it scrambled: the game names the file, and neither
# crashes nor hangs.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The same bytes every time, so that a failure can be repeated.
LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 256; i++) printf "%c", int(rand() * 256) }' >"$work/noise"

damage() {
    local how=$1 file=$2 size
    size=$(stat -c %s "$file")
    case $how in
    cut) truncate -s $((size / 3)) "$file" ;;
    scramble) dd if="$work/noise" of="$file" bs=1 seek=$((size / 2)) conv=notrunc status=none ;;
    esac
}

for how in cut scramble; do
    for original in "$bin"/../assets/*.* "$bin"/../assets/levels/*; do
        name=$(basename "$original")
        # The launch picture is compiled into the program.
        [[ $name != Default-Landscape.png ]] || continue
        rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
        damage "$how" "$work/assets/${original#"$bin/../assets/"}"

        timeout 120 "$bin/quillmoor-drive" --assets "$work/assets" - <<<'frames 60' >/dev/null 2>"$work/err"
        status=$?
        problem=
        if ((status >= 124)); then
            problem="crashed or hung (status $status)"
        elif grep -q 'Sanitizer\|runtime error' "$work/err"; then
            problem="tripped the sanitizer"
        # Sound frames carry no checksum, so scrambled sound may just play as noise.
        elif ! grep -qF "$name" "$work/err" && ! [[ $how == scramble && $name == *.mp3 ]]; then
            problem="was not named"
        fi
        if [[ -n $problem ]]; then
            echo "With $name damaged ($how), the game $problem. It said:" && cat "$work/err"
            failures=$((failures + 1))
        fi
    done
done

exit $((failures > 0))
